#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace script {

/// One command line of a screen script: its number in the file and its words (the command
/// name first), quotes and escapes already resolved.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

/// A script file in commands.
struct Script {
    std::string file;
    std::vector<ScriptLine> lines;
};

/// A script that cannot be read as commands; the message starts with "FILE:LINE: ".
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Splits `text` into command lines: words separated by blanks, "#" at the start of a word
/// begins a comment, a word with blanks is written in double quotes with \" \\ \r \n inside.
/// Blank and comment lines are left out. Throws ParseError on an unterminated quote, an
/// unknown escape or text glued to a closing quote.
Script parseScript(std::string file, std::string_view text);

} // namespace script
