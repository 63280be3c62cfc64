#pragma once

#include "platform/workbook/cell.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// How the import reads the values of spreadsheet cells.

/// The blank-cell rule: empty, an empty text or the number 0 (a text "0" is not blank).
bool CelulaVazia(const workbook::Cell& celula);

/// The cell's value as text, as the spreadsheet's value converts: a text unchanged, a number as
/// it shows it (15 significant digits) in decimal with the decimal comma, no thousands
/// separators and no exponent (1 gives "1", 2,5 gives "2,5", -0 gives "0", the formula result
/// 15,125000000000002 gives "15,125"), a date as dd/mm/aaaa ("15/01/2027", "15/01/2027
/// 10:30:00" with a time, "10:30:00" for a time alone); an empty cell gives "".
std::string textoDaCelula(const workbook::Cell& celula);

/// The product code of a code cell: an empty cell, or a text of blanks only, gives 0; a number
/// must be whole as the spreadsheet shows it (15 significant digits) and a text a whole number
/// (blanks around it allowed), both in the 32-bit range. Anything else throws platform::Error
/// ("EConvertError", "'12,5' is not a valid integer value (célula A3)") naming the cell `endereco`.
std::int32_t codigoDaCelula(const workbook::Cell& celula, std::string_view endereco);

/// A new price: the cell's text read as a decimal number with the decimal comma (blanks around
/// it allowed, no thousands separators), so the number 12,5 and the text "12,50" both give
/// 12,5. Any other text throws platform::Error ("EConvertError", "'12.50' is not a valid
/// floating point value (célula D3)") naming the cell `endereco`, and so does a price the store
/// cannot hold to the cent (valorCabeNaLista: 1e300), as "... is not a valid price value ...".
double precoDaCelula(const workbook::Cell& celula, std::string_view endereco);

/// A flag of a cell that is not blank: its text, trimmed, when that is a whole number that both
/// the list's flag field of `largura` characters and the store's flag columns hold
/// (flagCabeNaLista), so nothing is cut or refused later. A date, a fraction ("1,5"), a text
/// ("não") or a number too wide ("1234" for 3 characters) throws platform::Error
/// ("EConvertError", "'não' is not a valid flag value, a whole number from -99 to 999 (célula
/// C3)") naming the cell `endereco`.
std::string flagDaCelula(const workbook::Cell& celula, std::string_view endereco,
                         std::size_t largura);

/// The text trimmed of blanks and control characters and upper-cased (letters a to z only, as
/// the platform's UpperCase does).
std::string aparadoMaiusculo(std::string_view texto);

} // namespace calc
