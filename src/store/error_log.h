#pragma once

#include <string>
#include <string_view>

namespace calc {

/// The error log's file name, in the program folder.
inline constexpr std::string_view kErrorLogFile = "KVLError.log";

/// What the error log records of one error.
struct ErrorLogEntry {
    std::string message;        ///< the error's message
    std::string className;      ///< the error's class name ("EIBInterBaseError")
    std::string focusedControl; ///< the name of the screen's active control; empty when none
    std::string caption;        ///< the screen's caption
};

/// Appends the entry, stamped with the clock's now, to KVLError.log in the program folder
/// (created with the header when missing), in Windows-1252 with CRLF line ends, in one
/// write so that hosts logging at once never mix their records. An input/output error (a folder
/// that cannot be written, a locked file) loses the record silently: returns false then.
bool appendErrorLog(const ErrorLogEntry& entry);

} // namespace calc
