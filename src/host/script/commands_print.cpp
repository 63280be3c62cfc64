// What the screen shows, printed for a reader: print NAME...

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/ui/control.h"

#include <array>
#include <cstdio>

namespace script {
namespace {

/// One line per control, "NAME: text" (the caption of labels, the text of edits and combos).
void printCommand(Session& session, const Arguments& args) {
    for (const std::string& name : args) {
        const ui::Control& control = session.control(name);
        std::printf("%s: %s\n", name.c_str(), control.text().c_str());
    }
    std::fflush(stdout);
}

const std::array commands{
    CommandSpec{"print", 1, -1, printCommand, "print NAME..."},
};

} // namespace

std::span<const CommandSpec> printCommands() {
    return commands;
}

} // namespace script
