#pragma once

#include "plugin/calculos.h"

#include <string_view>
#include <vector>

namespace host {

/// A narrow string of the host's runtime for one call into the plug-in: a CalcAnsiHeader
/// (reference count 1, length in bytes), the text in Windows-1252 and a terminating zero.
/// Its bytes are wiped when it goes, since it may hold the password.
class AnsiString {
public:
    /// `utf8` converted to Windows-1252 (a character it cannot hold becomes '?').
    explicit AnsiString(std::string_view utf8);
    ~AnsiString();
    AnsiString(const AnsiString&) = delete;
    AnsiString& operator=(const AnsiString&) = delete;

    /// The pointer the plug-in receives: the first byte of the text.
    CalcAnsiString get() { return buffer_.data() + sizeof(CalcAnsiHeader); }
    /// The reference count the header holds now.
    int refCount() const;

private:
    std::vector<char> buffer_;
};

} // namespace host
