/*
 * Cuts script text into lines and each line into words in one pass, with no lookahead beyond the
 * current character. parseScript() makes a LineParser per line, and words() skips blanks, then
 * leaves each word to plain() or quoted(). Both move the shared position at_ past what they read,
 * which is how words() goes forward. The first error throws, so no partly read script is returned.
 */
#include "host/script/script_parser.h"

namespace script {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Keeps a reference to the file name and a view of the line, so it must not outlive either;
// parseScript() uses it as a temporary.
class LineParser {
public:
    LineParser(const std::string& file, int number, std::string_view text)
        : file_(file), number_(number), text_(text) {}

    std::vector<std::string> words() {
        std::vector<std::string> words;
        while (true) {
            while (at_ < text_.size() && isBlank(text_[at_]))
                ++at_;
            // '#' is tested only where a word would begin, so a#b is one plain word.
            if (at_ == text_.size() || text_[at_] == '#')
                return words;
            words.push_back(text_[at_] == '"' ? quoted() : plain());
        }
    }

private:
    // Quotes and backslashes inside a plain word are ordinary characters.
    std::string plain() {
        const std::size_t start = at_;
        while (at_ < text_.size() && !isBlank(text_[at_]))
            ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    // Starts on the opening quote and ends just past the closing one. An empty pair of quotes
    // gives an empty word, which still counts as an argument.
    std::string quoted() {
        std::string word;
        ++at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                // A backslash as the last character has nothing to escape, so the quote cannot
                // have been closed.
                if (++at_ == text_.size())
                    fail("unterminated quote");
                word += escaped(text_[at_]);
            } else {
                word += text_[at_];
            }
            ++at_;
        }
        if (at_ == text_.size())
            fail("unterminated quote");
        ++at_;
        // Both "a"b and "a"#b fail here: a closing quote must be followed by a blank or the line's
        // end.
        if (at_ < text_.size() && !isBlank(text_[at_]))
            fail("text right after a closing quote");
        return word;
    }

    char escaped(char c) const {
        switch (c) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        default:
            fail(std::string("unknown escape \\") + c);
        }
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw ParseError(file_ + ":" + std::to_string(number_) + ": " + what);
    }

    const std::string& file_;
    int number_;
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

Script parseScript(std::string file, std::string_view text) {
    Script script{std::move(file), {}};
    int number = 0;
    while (!text.empty()) {
        // Counts blank and comment lines too, so the numbers match an editor's.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final line break adds no extra line, since the rest is then empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto words = LineParser(script.file, number, line).words();
        if (!words.empty())
            script.lines.push_back({number, std::move(words)});
    }
    return script;
}

} // namespace script
