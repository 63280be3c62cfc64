/*
 * Reads a program's arguments against its table of options and writes the usage, help and version
 * texts from that same table. readCommandLine runs the whole sequence: help and version are
 * answered first, then parse writes the values through the table's target pointers, then the
 * caller's check runs on them. The targets belong to the caller and must outlive the reading. A
 * bad argument travels as a UsageError until readCommandLine turns it into status 2.
 */
#include "host/shared/command_line.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace cli {
namespace {

// The whole argument must match, so "--home=DIR" is not found as "--home". Null makes parse report
// an unknown option, while answeredHelpOrVersion just passes on.
const Option* find(const CommandLine& commandLine, const std::string& name) {
    for (const Option& option : commandLine.options)
        if (name == option.name)
            return &option;
    return nullptr;
}

bool isFlag(const Option& option) {
    return std::holds_alternative<bool*>(option.target);
}

/// "--home DIR", as the help's first column shows it.
std::string shown(const char* name, const char* value) {
    std::string text = name;
    if (value != nullptr && *value != '\0')
        text += std::string(" ") + value;
    return text;
}

} // namespace

UsageError::UsageError(const Program& program, const std::string& why)
    : std::invalid_argument(why + "\n" + usage(program)), why_(why) {}

std::string usage(const Program& program) {
    return std::string("usage: ") + program.name + " " + program.synopsis;
}

std::string help(const CommandLine& commandLine) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Option& option : commandLine.options)
        rows.emplace_back(shown(option.name, option.value), option.help);
    rows.emplace_back("--help", "show this help and exit");
    rows.emplace_back("--version", "show the program's name and version and exit");
    // The widest first column decides where the help lines start: if "--home DIR" (10 characters)
    // is the widest, "--version" (9) is followed by 3 blanks.
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());

    std::string text =
        usage(commandLine.program) + "\n\n" + commandLine.program.summary + "\n\noptions:\n";
    for (const auto& [option, line] : rows)
        text += "  " + option + std::string(width - option.size() + 2, ' ') + line + "\n";
    return text;
}

std::string version(const Program& program) {
    return std::string(program.name) + " " + CALC_VERSION;
}

bool answeredHelpOrVersion(const CommandLine& commandLine,
                           const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "--version") {
            const std::string text =
                argument == "--help" ? help(commandLine) : version(commandLine.program) + "\n";
            std::fputs(text.c_str(), stdout);
            std::fflush(stdout);
            return true;
        }
        // An option's value is stepped over just as parse consumes it, so in "--home --help" the
        // second word is the value of --home and prints nothing.
        if (const Option* option = find(commandLine, argument); option && !isFlag(*option))
            ++i;
    }
    return false;
}

// Targets are written while the arguments are read, so those set before a UsageError keep their
// new values.
void parse(const CommandLine& commandLine, const std::vector<std::string>& arguments) {
    const Program& program = commandLine.program;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--") && commandLine.operands != nullptr) {
            commandLine.operands->push_back(argument);
            continue;
        }
        if (argument == "--password")
            throw UsageError(program, "--password is refused: give the password in a file "
                                      "(--password-file)");
        const Option* option = find(commandLine, argument);
        if (option == nullptr)
            throw UsageError(program, "unknown option " + argument);
        const bool list = std::holds_alternative<std::vector<std::string>*>(option->target);
        // The insert runs for list options too, but only they may repeat; a repeated flag is
        // refused like a repeated value.
        if (!seen.insert(argument).second && !list)
            throw UsageError(program, argument + " is given twice");
        if (isFlag(*option)) {
            *std::get<bool*>(option->target) = true;
            continue;
        }
        // The next argument is the value whatever it looks like, even when it starts with "--".
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            throw UsageError(program, argument + " needs a value");
        const std::string& value = arguments[++i];
        if (list)
            std::get<std::vector<std::string>*>(option->target)->push_back(value);
        else
            *std::get<std::string*>(option->target) = value;
    }
}

std::optional<int> readCommandLine(const CommandLine& commandLine,
                                   const std::vector<std::string>& arguments,
                                   const std::function<void()>& check) {
    if (answeredHelpOrVersion(commandLine, arguments))
        return 0;
    try {
        parse(commandLine, arguments);
        // The targets are filled by now, so the check can compare options with one another.
        // Exceptions other than UsageError pass through to the caller.
        if (check)
            check();
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s\n", commandLine.program.name, error.what());
        return 2;
    }
    return std::nullopt;
}

} // namespace cli
