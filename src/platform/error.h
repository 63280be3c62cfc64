#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

/// An error that carries the class name the error log records ("EIBInterBaseError",
/// "EConvertError", "EZeroDivide"), as the Windows platform's exception classes did.
class Error : public std::runtime_error {
public:
    Error(std::string className, const std::string& message)
        : std::runtime_error(message), className_(std::move(className)) {}

    const std::string& className() const noexcept { return className_; }

private:
    std::string className_;
};

/// The class name of any error: an Error's own, "Exception" for every other kind.
inline std::string errorClassName(const std::exception& error) {
    if (auto* known = dynamic_cast<const Error*>(&error))
        return known->className();
    return "Exception";
}

} // namespace platform
