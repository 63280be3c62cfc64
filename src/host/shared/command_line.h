#pragma once

// The command lines of the programs: one table of options per program, read by one parser and
// shown by one help. --help and --version work in every program.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace cli {

/// What a program is, for its usage line, --help and --version.
struct Program {
    /// "calc-lote".
    const char* name;
    /// The usage after the name: "--home DIR --user U ... (--list FILE | --workbook FILE)".
    const char* synopsis;
    /// What the program does, in a sentence or two, for --help.
    const char* summary;
};

/// One option and where it goes: a flag sets a bool, a value option sets a text (given once),
/// a list option adds a text each time it is given.
struct Option {
    /// "--home".
    const char* name;
    std::variant<bool*, std::string*, std::vector<std::string>*> target;
    /// The value's placeholder in the help ("DIR"); empty for a flag.
    const char* value;
    /// One line for --help.
    const char* help;
};

/// A program's command line: its options and, when it takes any, where its other arguments
/// (script files, a folder) go.
struct CommandLine {
    const Program& program;
    std::vector<Option> options;
    /// Null: every argument must be an option.
    std::vector<std::string>* operands = nullptr;
};

/// A command line the program cannot work with; what() is the reason, a line break and the
/// usage.
class UsageError : public std::invalid_argument {
public:
    UsageError(const Program& program, const std::string& why);
    /// The reason alone.
    const std::string& why() const { return why_; }

private:
    std::string why_;
};

/// "usage: NAME SYNOPSIS".
std::string usage(const Program& program);

/// The usage, the summary and a table of the options, --help and --version included.
std::string help(const CommandLine& commandLine);

/// "NAME VERSION", the project's version.
std::string version(const Program& program);

/// --help or --version among `arguments` (without the program's name; an option's value does
/// not count): prints the help or the version on standard output and returns true. Arguments
/// it does not know are left alone, so a program can answer before anything else reads them.
bool answeredHelpOrVersion(const CommandLine& commandLine,
                           const std::vector<std::string>& arguments);

/// Sets the targets from `arguments` (without the program's name). Throws UsageError for an
/// unknown option, a value option without a value or with an empty one, an option given twice
/// (but a list option), --password (a password on the command line shows in the process list)
/// or an operand where the program takes none. An argument is an option when it starts with
/// "--".
void parse(const CommandLine& commandLine, const std::vector<std::string>& arguments);

/// The whole reading of a command line for a program that ends with status 2 on bad
/// arguments: --help or --version answered (returns 0), else parse() and then `check`, which
/// throws UsageError for what the program cannot work with; a UsageError is printed as
/// "NAME: reason" and the usage on standard error (returns 2). Returns nothing when the program
/// is to run.
std::optional<int> readCommandLine(const CommandLine& commandLine,
                                   const std::vector<std::string>& arguments,
                                   const std::function<void()>& check = {});

} // namespace cli
