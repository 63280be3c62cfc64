#pragma once

#include <string>
#include <string_view>

namespace ui {

// The screen routines that read numbers shown as text (labels, captions).

/// The text without any "." character; an empty text gives "0,00".
std::string RemoverPontos(std::string_view text);

/// The number of RemoverPontos(text) read with the decimal comma; 0 when it cannot be read.
double TextoParaValor(std::string_view text);

/// The text with every character other than 0 to 9 removed; an empty text gives an empty text.
std::string SomenteDigitos(std::string_view text);

} // namespace ui
