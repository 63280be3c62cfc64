#pragma once

#include <string>
#include <string_view>

namespace ui {

/// The characters of a UTF-8 text; a byte that is not valid UTF-8 becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The UTF-8 text of `text`.
std::string encodeUtf8(std::u32string_view text);

} // namespace ui
