/*
 * Converts text between Windows-1252 and UTF-8 and tells whether text is well-formed UTF-8. Both
 * conversions pass through a code point, one character at a time. The conversion to 1252 and the
 * check share decodeUtf8, so they agree on what is malformed: the first puts '?' in its place and
 * goes on, the second stops with false.
 */
#include "platform/os/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace os {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of 1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// Three bytes are enough here, since the highest code point a 1252 byte maps to is 0x2122. For
// example 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The 1252 byte of a code point, or '?' when 1252 has none.
char byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Code points 0x80 to 0x9F are looked up as well rather than passed through: 0x81 stands in
    // the table and keeps its byte, while 0x80 does not and becomes '?'.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one character at `text[pos]`; returns its length, 0 when the bytes there are not
// well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
size_t decodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The minimum is the smallest code point that needs this length; C0 80 decodes to 0, below
        // 0x80, and is refused at the end as overlong.
        length = 2, minimum = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before any byte past it is read.
    if (pos + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string cp1252ToUtf8(std::string_view ansi) {
    std::string out;
    // Only a first guess: characters outside ASCII take two or three bytes, and the string grows
    // when they are many.
    out.reserve(ansi.size() + ansi.size() / 4);
    for (char c : ansi)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = 0;
        const size_t length = decodeUtf8(utf8, pos, cp);
        out += length == 0 ? '?' : byteOf(cp);
        pos += length == 0 ? 1 : length;
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        // Most text is plain ASCII: eight bytes at a time while no byte has its high bit set.
        std::uint64_t eight = 0;
        // The length is tested first so that the copy stays inside the text, and memcpy is used
        // because the position need not be aligned for a 64-bit read.
        if (pos + 8 <= text.size() &&
            (std::memcpy(&eight, text.data() + pos, 8), (eight & 0x8080808080808080u) == 0)) {
            pos += 8;
            continue;
        }
        // Reached when one of the next eight bytes is not ASCII or fewer than eight remain.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t cp = 0;
        const size_t length = decodeUtf8(text, pos, cp);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

} // namespace os
