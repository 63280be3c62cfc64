#pragma once

#include <string>

namespace os {

/// The first line of the file, without its line end (LF or CRLF): a password kept off the
/// command line, where the process list would show it. Throws platform::Error ("EFOpenError")
/// naming the file when it cannot be read or is no regular file of at most 64 KiB.
std::string readPasswordFile(const std::string& path);

} // namespace os
