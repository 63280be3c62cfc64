#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Numbers as a Brazilian Windows shows them: "," for decimals, "." for thousands. Rounding is
// half away from zero on the exact value of the double (2,675 is the double 2,67499999... and
// shows 2,67; 0,125 is exact and shows 0,13). A result that rounds to zero shows no sign.

/// `value` with exactly `decimals` decimals (0 or more), with thousands separators when
/// `thousands` is true: formatFixed(1234.5, 2, true) is "1.234,50". NaN and infinities show
/// "NAN", "INF" and "-INF". Throws std::invalid_argument for negative decimals.
std::string formatFixed(double value, int decimals, bool thousands);

/// The display patterns of the screens: "#,##0.00", "#,###,##0", "#,###,###,###",
/// "#,###,##0.0" and any pattern of "#", "0", "," before an optional "." and "0"/"#"
/// decimals. A "," anywhere in the integer part groups thousands; the "0"s of the integer part
/// are its least digits, so "#,###,###,###" shows 0 as an empty text. Throws
/// std::invalid_argument for any other pattern character.
std::string formatFloat(std::string_view pattern, double value);

/// `value` rounded to `decimals` (0 or more) with an exact half going to the even digit, on
/// the exact value of the double: 0,125 gives 0,12 and 0,375 gives 0,38, while 2,675 (the
/// double 2,67499999...) gives 2,67. The result is the double nearest the rounded decimal; a
/// result of zero has no sign; NaN and infinities come back as they are. Throws
/// std::invalid_argument for negative decimals.
double roundHalfEven(double value, int decimals);

/// The number a cell's text shows: thousands separators (".") dropped, a trailing decimal
/// comma ignored, blanks around it ignored; an empty text, a lone "-" or text that cannot be
/// read as a number give 0.
double readCellNumber(std::string_view text);

/// The number in `text` read with the decimal comma (blanks around it and one trailing comma
/// allowed; no thousands separators); nothing when it is not a number.
std::optional<double> parseDecimalComma(std::string_view text);

} // namespace ui
