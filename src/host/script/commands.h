#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

class Session;

/// The words after the command name, {today} and {home} already expanded.
using Arguments = std::vector<std::string>;

/// One command of the screen scripts. A handler throws ui::ScriptError when the command
/// cannot be done; expectations report through Session::check.
struct CommandSpec {
    std::string_view name;
    int minArguments;
    /// -1: no upper limit.
    int maxArguments;
    void (*run)(Session& session, const Arguments& arguments);
    std::string_view usage;
};

/// `text` as a whole number; throws ui::ScriptError naming `what` when it is not one.
int wholeNumberArgument(std::string_view text, std::string_view what);

/// A path as the file commands take it: absolute, or relative to the home folder.
std::string pathInHome(const Session& session, const std::string& path);

/// The command of that name; null when there is none.
const CommandSpec* findCommand(std::string_view name);

// The groups of the table, one file each.
std::span<const CommandSpec> inputCommands();
std::span<const CommandSpec> expectCommands();
std::span<const CommandSpec> dialogCommands();
std::span<const CommandSpec> sqlCommands();
std::span<const CommandSpec> screenCommands();
std::span<const CommandSpec> printCommands();
std::span<const CommandSpec> fileCommands();

} // namespace script
