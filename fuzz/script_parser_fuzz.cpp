#include "fuzz_check.h"
#include "host/script/script_parser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The word as a script writes it: plain when it can be, else in quotes with escapes.
std::string written(const std::string& word) {
    const bool plain = !word.empty() && word.front() != '#' && word.front() != '"' &&
                       word.find_first_of(" \t\r\n\\") == std::string::npos;
    if (plain)
        return word;
    std::string out = "\"";
    for (const char c : word) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

// Any text is either commands, in line order with their words, that read back the same when
// written out again, or a ParseError naming the file and a line of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lineCount = static_cast<int>(std::ranges::count(text, '\n')) + 1;
    script::Script parsed;
    try {
        parsed = script::parseScript("fuzz.calc", text);
    } catch (const script::ParseError& error) {
        const std::string_view what = error.what();
        FUZZ_CHECK(what.starts_with("fuzz.calc:"));
        const int line = std::stoi(std::string(what.substr(10)));
        FUZZ_CHECK(line >= 1 && line <= lineCount);
        return 0;
    }
    FUZZ_CHECK(parsed.file == "fuzz.calc");

    std::string again;
    int previous = 0;
    for (const script::ScriptLine& line : parsed.lines) {
        FUZZ_CHECK(line.number > previous && line.number <= lineCount);
        FUZZ_CHECK(!line.words.empty());
        previous = line.number;
        for (const std::string& word : line.words)
            again += written(word) + " ";
        again += "\n";
    }
    const script::Script reread = script::parseScript("again.calc", again);
    FUZZ_CHECK(reread.lines.size() == parsed.lines.size());
    for (size_t i = 0; i < reread.lines.size(); ++i) {
        FUZZ_CHECK(reread.lines[i].number == static_cast<int>(i) + 1);
        FUZZ_CHECK(reread.lines[i].words == parsed.lines[i].words);
    }
    return 0;
}
