/*
 * Carries text across the boundary between the host's length-prefixed strings and UTF-8. A narrow
 * argument is held through its reference count and decoded on request; a result is turned into
 * UTF-16 and copied into a freshly allocated block. Both kinds keep their bookkeeping just before
 * the text, so a pointer to the text is passed around and the code steps back from it to reach the
 * prefix.
 */
#include "plugin/host_strings.h"

#include "platform/os/cp1252.h"
#include "platform/ui/utf8.h"

#include <cstdlib>
#include <cstring>

namespace calc {

namespace {

/// The count of a string the host keeps as a constant: it must never change.
constexpr std::int32_t kConstantCount = -1;

/// The byte length that precedes a wide string's text.
std::uint32_t* lengthPrefix(CalcWideString text) {
    return reinterpret_cast<std::uint32_t*>(text) - 1;
}

std::u16string utf16(std::string_view utf8) {
    std::u16string out;
    for (char32_t c : ui::decodeUtf8(utf8)) {
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // Characters above U+FFFF take two units: U+1F600 less 0x10000 is 0xF600, whose upper
            // bits give 0xD83D and lower ten bits 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

} // namespace

AnsiArgument::AnsiArgument(CalcAnsiString text) : text_(text) {
    if (text_ != nullptr && header()->refCount != kConstantCount)
        __atomic_add_fetch(&header()->refCount, 1, __ATOMIC_SEQ_CST);
}

AnsiArgument::~AnsiArgument() {
    if (text_ != nullptr && header()->refCount != kConstantCount)
        __atomic_sub_fetch(&header()->refCount, 1, __ATOMIC_SEQ_CST);
}

CalcAnsiHeader* AnsiArgument::header() const {
    return reinterpret_cast<CalcAnsiHeader*>(text_) - 1;
}

std::string AnsiArgument::utf8() const {
    // A negative length would turn into a huge size in the cast below, so it counts as empty like
    // zero.
    if (text_ == nullptr || header()->length <= 0)
        return {};
    return os::cp1252ToUtf8(std::string_view(text_, static_cast<std::size_t>(header()->length)));
}

void assignWideString(CalcWideString* result, std::string_view utf8) {
    const std::u16string text = utf16(utf8);
    CalcWideString previous = *result;
    *result = CalcSysAllocStringLen(reinterpret_cast<const std::uint16_t*>(text.data()),
                                    static_cast<std::uint32_t>(text.size()));
    // Freed only after the variable holds the new string, so it never points at released memory.
    CalcSysFreeString(previous);
}

} // namespace calc

extern "C" {

CalcWideString CalcSysAllocStringLen(const std::uint16_t* text, std::uint32_t length) {
    const std::size_t bytes = std::size_t{length} * sizeof(std::uint16_t);
    // Room for the byte length, the text and a closing zero unit: two characters take 4 + 4 + 2 =
    // 10 bytes, and the prefix holds 4, without the terminator.
    auto* block = static_cast<std::uint32_t*>(
        std::malloc(sizeof(std::uint32_t) + bytes + sizeof(std::uint16_t)));
    if (block == nullptr)
        return nullptr;
    block[0] = static_cast<std::uint32_t>(bytes);
    auto* units = reinterpret_cast<std::uint16_t*>(block + 1);
    if (text != nullptr)
        std::memcpy(units, text, bytes);
    else
        std::memset(units, 0, bytes);
    units[length] = 0;
    return units;
}

void CalcSysFreeString(CalcWideString text) {
    if (text != nullptr)
        std::free(calc::lengthPrefix(text));
}

std::uint32_t CalcSysStringLen(CalcWideString text) {
    // The prefix counts bytes, hence the division to get UTF-16 units.
    return text == nullptr ? 0 : *calc::lengthPrefix(text) / sizeof(std::uint16_t);
}

} // extern "C"
