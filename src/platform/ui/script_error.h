#pragma once

#include <stdexcept>

namespace ui {

/// A fault of the script or test driving the forms, not of the module (a question without a
/// queued answer, a control that cannot be typed into). Application::dispatch never hands it
/// to the error handler: it always reaches the script.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ui
