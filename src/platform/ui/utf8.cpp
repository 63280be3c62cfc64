/*
 * Converts between UTF-8 and code points. decodeUtf8 and characterBytes both step through
 * decodeAt, so their character boundaries agree. A rejected byte yields U+FFFD and advances by
 * one, so decoding resumes at the next byte and always reaches the end.
 */
#include "platform/ui/utf8.h"

namespace ui {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// The length of the sequence a lead byte starts, 0 when it cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 80 to BF are continuation bytes, and C0 and C1 could only start overlong forms of ASCII, so
    // none of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

struct Decoded {
    char32_t code;
    std::size_t bytes;
};

/// The character at byte `i` (not at the end); an invalid byte is U+FFFD of one byte.
Decoded decodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    // A sequence cut off by the end of the text is rejected byte by byte: a final E2 82 gives two
    // U+FFFD.
    if (length == 0 || i + length > text.size())
        return {Replacement, 1};
    // The mask strips the length marker from the lead. For C3 A9 it is 0x1F, leaving 3; the loop
    // then makes 3 << 6 | 0x29, which is 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return {Replacement, 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, static_cast<std::size_t>(length)};
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const Decoded decoded = decodeAt(text, i);
        out += decoded.code;
        i += decoded.bytes;
    }
    return out;
}

std::size_t characterBytes(std::string_view text, std::size_t at) {
    return at < text.size() ? decodeAt(text, at).bytes : 0;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The low six bits go to the continuation byte and the rest to the lead: 0xE9 is
            // written C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace ui
