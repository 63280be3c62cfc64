/*
 * Keeps an INI file as a list of its lines and answers each lookup by scanning them, so comments,
 * blank lines and order survive a write. find does the search: the reading methods take the key
 * line it reports, and writeString uses its positions to choose between replacing, inserting and
 * appending. The file is read once, in the constructor. A write builds a changed copy of the list,
 * puts all of it on disk and only then makes it the object's own.
 */
#include "platform/os/ini_file.h"

#include "platform/os/cp1252.h"
#include "platform/os/text_file.h"

#include <charconv>
#include <limits>
#include <optional>
#include <unistd.h>

namespace os {

namespace {

constexpr size_t npos = std::string::npos;

// The result is a view into `text` and must not outlive it.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\f\v");
    if (first == npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\f\v");
    return text.substr(first, last - first + 1);
}

// Case folding of the letters Windows-1252 has, so "Seção" and "SEÇÃO" name one section.
std::string folded(std::string_view name) {
    // In Windows-1252 each letter is one byte, so folding is a fixed step: "Ç" 0xC7 becomes "ç"
    // 0xE7. 0xD7 is left out because it is the multiplication sign. Three letters lie 0x10 below
    // their small form, and 0x9F pairs with 0xFF.
    std::string bytes = utf8ToCp1252(name);
    for (char& c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            b += 0x20;
        else if (b == 0x8A || b == 0x8C || b == 0x8E)
            b += 0x10;
        else if (b == 0x9F)
            b = 0xFF;
        c = static_cast<char>(b);
    }
    return bytes;
}

bool sameName(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

// The name of a "[name]" line, nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    // Text after the first "]" is ignored, so "[Base] x" names "Base". "[]" gives an empty name,
    // which still counts as a section line.
    const auto close = line.find(']');
    if (close == npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

// Both views point into the parsed line, so that line must stay alive and unchanged while they are
// used.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line, nullopt for comments and lines without a key.
std::optional<KeyLine> keyLine(std::string_view line) {
    const auto trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
        return std::nullopt;
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    const auto equals = trimmed.find('=');
    if (equals == npos)
        return std::nullopt;
    const auto key = trim(trimmed.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return KeyLine{key, trim(trimmed.substr(equals + 1))};
}

std::string_view unquoted(std::string_view value) {
    // The size test keeps a lone quote character as it is, since there it would be both front and
    // back. One pair is removed, not nested ones.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> parseInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The sign has been taken off by now, so it stands before the prefix: "-$10" gives -16.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with("$")) {
        base = 16;
        text.remove_prefix(1);
    }
    // Unsigned, so a second sign ("--5") is no number.
    unsigned long long magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // The digits must reach the end of the text; "12px" stops at "p" and is no number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // The limit depends on the sign: 2147483648 is accepted after "-", as the smallest int, and
    // refused without it. Working in long long lets that limit be negated without overflow.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    if (magnitude > static_cast<unsigned long long>(limit))
        return std::nullopt;
    const long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return static_cast<int>(value);
}

// A line break left in a name or value would make two lines of it when the file is next read.
std::string singleLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line end adds no empty line: for "a\nb\n" the start moves from 0 to 2 to 4, the
    // size, and the result is "a" and "b".
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // Only a path that is not there reads as empty; a folder of that name is a read error.
    if (::access(path_.c_str(), F_OK) == 0)
        lines_ = splitLines(readTextFile(path_));
}

IniFile::Found IniFile::find(std::string_view section, std::string_view key) const {
    Found found{npos, npos, lines_.size()};
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (name && found.sectionLine != npos)
            break; // the end of the first matching section
        if (name) {
            if (sameName(*name, section))
                found.sectionLine = i, found.insertAt = i + 1;
            continue;
        }
        if (found.sectionLine == npos)
            continue;
        const auto entry = keyLine(lines_[i]);
        if (!entry)
            continue;
        // Following the last key line keeps blanks and comments at the end of a section below a
        // new key. With "[A]" at 0, "x=1" at 1, a blank at 2 and "[B]" at 3, a key missing from A
        // goes to 2.
        found.insertAt = i + 1;
        if (found.keyLine == npos && sameName(entry->key, key))
            found.keyLine = i;
    }
    return found;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const Found found = find(section, key);
    if (found.keyLine == npos)
        return std::string(defaultValue);
    // find accepted this line through keyLine, so parsing it again is sure to give a value.
    return std::string(unquoted(keyLine(lines_[found.keyLine])->value));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    // A missing key reads as empty text, which is no number, so it ends in `defaultValue` just as
    // bad text does.
    return parseInteger(readString(section, key, "")).value_or(defaultValue);
}

bool IniFile::sectionExists(std::string_view section) const {
    // keyLine reports no empty keys, so the empty key matches nothing and only the section's
    // position counts.
    return find(section, {}).sectionLine != npos;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::vector<std::string> changed = lines_;
    const Found found = find(section, key);
    if (found.keyLine != npos) {
        // The key keeps the spelling it has in the file; blanks around "=" and quotes around the
        // old value are not carried over.
        const std::string fileKey(keyLine(lines_[found.keyLine])->key);
        changed[found.keyLine] = fileKey + "=" + singleLine(value);
    } else if (found.sectionLine != npos) {
        changed.insert(changed.begin() + static_cast<long>(found.insertAt),
                       singleLine(key) + "=" + singleLine(value));
    } else {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!changed.empty() && !trim(changed.back()).empty())
            changed.emplace_back();
        changed.push_back("[" + singleLine(section) + "]");
        changed.push_back(singleLine(key) + "=" + singleLine(value));
    }
    std::string text;
    // Plain LF is enough here, as writeTextFile turns it into CRLF.
    for (const auto& line : changed)
        text += line + "\n";
    writeTextFile(path_, text);
    lines_ = std::move(changed);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

} // namespace os
