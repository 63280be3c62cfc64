/*
 * Takes SQL text apart without parsing its grammar. scan walks the text and asks quotedLength
 * where literals, quoted identifiers and comments lie; toPositional and splitStatements each pass
 * it two callbacks, one for plain code and one for the rest. A ":", "?" or ";" therefore has a
 * meaning only in plain code and is copied unchanged elsewhere. firstLine supplies the excerpt
 * used in error messages.
 */
#include "platform/db/sql_text.h"

#include "platform/error.h"

#include <cctype>

namespace db {
namespace {

bool isNameStart(char c) {
    // The cast matters because the character functions are undefined for negative values, which
    // bytes of UTF-8 text can be in a plain char.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

char closingOf(char open) {
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    case '<':
        return '>';
    default:
        return open;
    }
}

/// The length of the literal, quoted identifier or comment that starts at `at`, 0 when
/// plain code starts there. An unterminated one runs to the end of the text.
size_t quotedLength(std::string_view sql, size_t at) {
    const size_t rest = sql.size() - at;
    auto until = [&](std::string_view close, size_t from) {
        size_t end = sql.find(close, from);
        return end == std::string_view::npos ? rest : end + close.size() - at;
    };
    char c = sql[at];
    char next = rest > 1 ? sql[at + 1] : '\0';
    if (c == '-' && next == '-')
        return until("\n", at + 2);
    if (c == '/' && next == '*')
        return until("*/", at + 2);
    if (c == '\'' || c == '"') {
        // A doubled quote stands for itself inside.
        size_t i = at + 1;
        // For 'it''s' the pair in the middle is skipped as one step and the last quote ends the
        // literal, giving a length of 7.
        while (i < sql.size()) {
            if (sql[i] == c) {
                if (i + 1 < sql.size() && sql[i + 1] == c) {
                    i += 2;
                    continue;
                }
                return i + 1 - at;
            }
            ++i;
        }
        return rest;
    }
    // q'{...}': the alternative string literal, closed by the partner of its first character.
    bool startsWord = at == 0 || !isNameChar(sql[at - 1]);
    if ((c == 'q' || c == 'Q') && next == '\'' && startsWord && rest > 2) {
        char close = closingOf(sql[at + 2]);
        // For q'{it's}' the search is for }' from the third character on, so the quote inside does
        // not end it; the length is 9.
        return until(std::string{close, '\''}, at + 3);
    }
    return 0;
}

/// Calls code(piece) for each stretch of plain code and other(piece) for each literal,
/// quoted identifier or comment, in order.
template <class Code, class Other> void scan(std::string_view sql, Code code, Other other) {
    size_t start = 0;
    size_t i = 0;
    while (i < sql.size()) {
        size_t quoted = quotedLength(sql, i);
        if (quoted == 0) {
            ++i;
            continue;
        }
        if (i > start)
            code(sql.substr(start, i - start));
        other(sql.substr(i, quoted));
        i += quoted;
        start = i;
    }
    if (start < sql.size())
        code(sql.substr(start));
}

std::string trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

} // namespace

// The n-th name belongs to the n-th "?". Repeated names are kept: "A = :Id or B = :id" becomes "A
// = ? or B = ?" with the names ID, ID.
PositionalSql toPositional(std::string_view sql) {
    PositionalSql result;
    result.text.reserve(sql.size());
    auto code = [&](std::string_view piece) {
        for (size_t i = 0; i < piece.size(); ++i) {
            char c = piece[i];
            if (c == '?')
                throw platform::Error("EDatabaseError",
                                      "Unnamed parameter \"?\" in: " + firstLine(sql));
            // A colon without a letter or underscore behind it, as in ":1", stays in the text as
            // it is.
            if (c == ':' && i + 1 < piece.size() && isNameStart(piece[i + 1])) {
                size_t end = i + 1;
                while (end < piece.size() && isNameChar(piece[end]))
                    ++end;
                std::string name(piece.substr(i + 1, end - i - 1));
                for (char& n : name)
                    n = static_cast<char>(std::toupper(static_cast<unsigned char>(n)));
                result.parameterNames.push_back(std::move(name));
                result.text += '?';
                // Stops on the last character of the name, since the loop's own increment moves
                // past it.
                i = end - 1;
                continue;
            }
            result.text += c;
        }
    };
    scan(sql, code, [&](std::string_view piece) { result.text += piece; });
    return result;
}

std::vector<std::string> splitStatements(std::string_view script) {
    std::vector<std::string> statements;
    std::string current;
    bool hasCode = false; // a statement of comments only is dropped too
    auto finish = [&] {
        if (hasCode)
            statements.push_back(trimmed(current));
        current.clear();
        hasCode = false;
    };
    auto code = [&](std::string_view piece) {
        for (char c : piece) {
            if (c == ';') {
                finish();
                continue;
            }
            current += c;
            hasCode = hasCode || !std::isspace(static_cast<unsigned char>(c));
        }
    };
    auto other = [&](std::string_view piece) {
        current += piece;
        hasCode = hasCode || !(piece.starts_with("--") || piece.starts_with("/*"));
    };
    scan(script, code, other);
    // The last statement needs no ";" after it.
    finish();
    return statements;
}

// Skips blank lines at the start: "\n  select 1\nfrom T" gives "select 1". Text with only blank
// lines gives an empty string.
std::string firstLine(std::string_view sql) {
    size_t start = 0;
    while (start <= sql.size()) {
        size_t end = sql.find('\n', start);
        std::string line =
            trimmed(sql.substr(start, end == std::string_view::npos ? end : end - start));
        if (!line.empty() || end == std::string_view::npos)
            return line;
        start = end + 1;
    }
    return {};
}

} // namespace db
