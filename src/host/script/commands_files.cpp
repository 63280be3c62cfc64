// Files a script prepares: write-file PATH TEXT

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/os/text_file.h"

#include <array>

namespace script {
namespace {

/// Writes TEXT as the whole file (a path relative to the home folder, like expect-file's), so
/// that a script can hand the screen a list or a workbook of its own.
void writeFileCommand(Session& session, const Arguments& args) {
    os::replaceFile(pathInHome(session, args[0]), args[1]);
}

const std::array commands{
    CommandSpec{"write-file", 2, 2, writeFileCommand, "write-file PATH TEXT"},
};

} // namespace

std::string pathInHome(const Session& session, const std::string& path) {
    return path.starts_with("/") ? path : session.home() + "/" + path;
}

std::span<const CommandSpec> fileCommands() {
    return commands;
}

} // namespace script
