#pragma once

#include "plugin/calculos.h"

#include <string>
#include <string_view>

namespace calc {

/// A narrow-string argument of the host, held for the length of one call: its reference count
/// is raised when it is taken and lowered when it goes (a constant, count -1, is never
/// touched; null is the empty string).
class AnsiArgument {
public:
    explicit AnsiArgument(CalcAnsiString text);
    ~AnsiArgument();
    AnsiArgument(const AnsiArgument&) = delete;
    AnsiArgument& operator=(const AnsiArgument&) = delete;

    /// The text as UTF-8: its `length` bytes read as Windows-1252; empty for null.
    std::string utf8() const;

private:
    CalcAnsiHeader* header() const;

    CalcAnsiString text_;
};

/// Assigns `utf8` to the host's wide-string variable as UTF-16, releasing what it held.
void assignWideString(CalcWideString* result, std::string_view utf8);

} // namespace calc
