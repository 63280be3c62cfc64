#include "fuzz_check.h"
#include "platform/db/sql_text.h"
#include "platform/error.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

bool sameCaseless(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// The text with every `quote` doubled, so that it stands inside a pair of them.
std::string doubled(std::string_view text, char quote) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == quote)
            out += c;
    }
    return out;
}

// The translated text is the SQL with each ":Name" replaced by "?", a name given for each in
// order, everything else as it stood; a "?" is refused unless it is in a literal or comment.
void checkPositional(std::string_view sql) {
    db::PositionalSql positional;
    try {
        positional = db::toPositional(sql);
    } catch (const platform::Error& error) {
        FUZZ_CHECK(error.className() == "EDatabaseError");
        FUZZ_CHECK(std::string_view(error.what()).starts_with("Unnamed parameter \"?\" in: "));
        FUZZ_CHECK(sql.find('?') != std::string_view::npos);
        return;
    }
    const std::string& text = positional.text;
    const auto& names = positional.parameterNames;
    size_t j = 0;
    size_t name = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        FUZZ_CHECK(j < sql.size());
        if (text[i] == sql[j]) {
            ++j;
            continue;
        }
        FUZZ_CHECK(text[i] == '?' && sql[j] == ':' && name < names.size());
        const std::string& found = names[name++];
        FUZZ_CHECK(!found.empty() && !std::isdigit(static_cast<unsigned char>(found[0])) &&
                   found[0] != '$');
        FUZZ_CHECK(std::ranges::all_of(found, isNameChar));
        FUZZ_CHECK(std::ranges::none_of(found, [](char c) { return c >= 'a' && c <= 'z'; }));
        FUZZ_CHECK(sameCaseless(sql.substr(j + 1, found.size()), found));
        j += 1 + found.size();
        FUZZ_CHECK(j == sql.size() || !isNameChar(sql[j]));
    }
    FUZZ_CHECK(j == sql.size() && name == names.size());

    // Each "?" written stands in code: translating again refuses it.
    bool refused = false;
    try {
        FUZZ_CHECK(db::toPositional(text).text == sql);
    } catch (const platform::Error&) {
        refused = true;
    }
    FUZZ_CHECK(refused == !names.empty());
}

// The statements are the script's pieces in order, trimmed, each a statement on its own.
void checkStatements(std::string_view script) {
    size_t at = 0;
    for (const std::string& statement : db::splitStatements(script)) {
        FUZZ_CHECK(!statement.empty());
        FUZZ_CHECK(std::string_view(" \t\r\n").find(statement.front()) == std::string_view::npos);
        FUZZ_CHECK(std::string_view(" \t\r\n").find(statement.back()) == std::string_view::npos);
        at = script.find(statement, at);
        FUZZ_CHECK(at != std::string_view::npos);
        at += statement.size();
        const auto again = db::splitStatements(statement);
        FUZZ_CHECK(again.size() == 1 && again[0] == statement);
    }
    const std::string line = db::firstLine(script);
    FUZZ_CHECK(line.find('\n') == std::string::npos);
    FUZZ_CHECK(script.find(line) != std::string_view::npos);
}

// Inside a literal, a quoted name or a comment the text is left alone, whatever it holds.
void checkQuoted(std::string_view text) {
    std::vector<std::string> quoted = {"'" + doubled(text, '\'') + "'",
                                       "\"" + doubled(text, '"') + "\""};
    if (text.find("*/") == std::string_view::npos)
        quoted.push_back("/*" + std::string(text) + "*/");
    if (text.find('\n') == std::string_view::npos)
        quoted.push_back("--" + std::string(text) + "\n");
    for (const std::string& piece : quoted) {
        const std::string sql = "select " + piece + " from t where a = :Preco";
        const db::PositionalSql positional = db::toPositional(sql);
        FUZZ_CHECK(positional.text == "select " + piece + " from t where a = ?");
        FUZZ_CHECK(positional.parameterNames == std::vector<std::string>{"PRECO"});
        const auto statements = db::splitStatements(piece + ";" + piece);
        FUZZ_CHECK(statements.size() ==
                   (piece.starts_with("'") || piece.starts_with("\"") ? 2 : 0));
    }
}

} // namespace

// Any text as SQL: translated, split into statements, and put inside literals and comments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view sql(reinterpret_cast<const char*>(data), size);
    checkPositional(sql);
    checkStatements(sql);
    checkQuoted(sql);
    return 0;
}
