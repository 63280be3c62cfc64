#include "fuzz_check.h"
#include "platform/os/cp1252.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes are Windows-1252 text: they become well-formed UTF-8 and come back unchanged. Read
// as UTF-8, they give one byte per character, and lose nothing when 1252 holds every character.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = os::cp1252ToUtf8(bytes);
    FUZZ_CHECK(os::isValidUtf8(utf8));
    FUZZ_CHECK(os::utf8ToCp1252(utf8) == bytes);

    const std::string ansi = os::utf8ToCp1252(bytes);
    FUZZ_CHECK(ansi.size() <= bytes.size());
    if (os::isValidUtf8(bytes)) {
        const auto isLeadByte = [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        };
        FUZZ_CHECK(ansi.size() == static_cast<size_t>(std::ranges::count_if(bytes, isLeadByte)));
        if (std::ranges::count(ansi, '?') == std::ranges::count(bytes, '?'))
            FUZZ_CHECK(os::cp1252ToUtf8(ansi) == bytes);
    }
    return 0;
}
