#pragma once

#include <string>
#include <string_view>

namespace os {

/// Windows-1252 bytes as UTF-8. All 256 bytes map: the five bytes 1252 leaves undefined
/// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, as
/// Windows converts them.
std::string cp1252ToUtf8(std::string_view ansi);

/// UTF-8 as Windows-1252 bytes; a character 1252 cannot hold, and every byte of malformed
/// UTF-8, becomes '?'.
std::string utf8ToCp1252(std::string_view utf8);

/// True when `text` is well-formed UTF-8 (plain ASCII is).
bool isValidUtf8(std::string_view text);

} // namespace os
