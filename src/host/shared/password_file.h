#pragma once

#include <string>

namespace host {

/// The first line of the file, without its line end; throws std::runtime_error naming the
/// file when it cannot be read. Programs take a password this way only, never on the command
/// line, where the process list would show it.
std::string readPasswordFile(const std::string& path);

} // namespace host
