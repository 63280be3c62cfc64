/*
 * Finds a script command by name in the groups that other files supply, and parses the whole
 * numbers that handlers take.
 */
#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/ui/script_error.h"

#include <array>
#include <charconv>

namespace script {

int wholeNumberArgument(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters: "12x" parses as 12 but stops at the x. Empty text,
    // a leading space and overflow fail too.
    if (error != std::errc() || end != text.data() + text.size())
        throw ui::ScriptError(std::string(what) + " must be a whole number, not " + quote(text));
    return value;
}

const CommandSpec* findCommand(std::string_view name) {
    for (const auto group :
         std::array{inputCommands(), expectCommands(), dialogCommands(), sqlCommands(),
                    screenCommands(), printCommands(), fileCommands()})
        for (const CommandSpec& command : group)
            if (command.name == name)
                return &command;
    return nullptr;
}

} // namespace script
