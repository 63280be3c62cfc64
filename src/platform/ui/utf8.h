#pragma once

#include <string>
#include <string_view>

namespace ui {

/// The characters of a UTF-8 text; a byte that is not valid UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The number of bytes of the character that starts at byte `at` of `text`, as decodeUtf8
/// counts them (1 for a byte that is not valid UTF-8); 0 at the end.
std::size_t characterBytes(std::string_view text, std::size_t at);
/// The UTF-8 text of `text`.
std::string encodeUtf8(std::u32string_view text);

} // namespace ui
