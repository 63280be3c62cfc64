#pragma once

#include <string_view>

namespace calc {

/// The whole number a caption shows (lerInteiro: one sign, blanks around it; the platform's
/// StrToInt); any other text, or a number beyond the 32-bit range, throws platform::Error
/// ("EConvertError", "'text' is not a valid integer value").
int inteiroDoTexto(std::string_view texto);

/// The whole-number value of a quantity cell: the number its text shows (ui::readCellNumber)
/// truncated toward zero; 0 for unreadable text, limited to the 32-bit range.
int inteiroDaCelula(std::string_view texto);

} // namespace calc
