#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace workbook {

/// A number written the XML way ("-1.5E3"), blanks around it allowed; nothing for any other
/// text, infinities and NaN.
std::optional<double> parseXmlNumber(std::string_view text);

/// The serial number (days since 30/12/1899, the time of day as the fraction) of an ISO date
/// "yyyy-mm-dd" with an optional time "Thh:mm[:ss[.fff]]" (a "Z" or offset after it is
/// ignored), or of a time alone "hh:mm[:ss]"; nothing when malformed or out of range.
std::optional<double> parseIsoDateTime(std::string_view text);

/// The fraction of a day of an ISO duration "PThhHmmMssS" (days "PnD" too); nothing when
/// malformed.
std::optional<double> parseIsoDuration(std::string_view text);

/// A whole number in decimal digits only, from 0 to `max`; nothing otherwise.
std::optional<long long> parseWhole(std::string_view text, long long max);

/// Decodes in place, from byte `from` of `text` on, Excel's escapes in an .xlsx text: "_xHHHH_" is
/// the UTF-16 code unit HHHH (hex, either case; two of them for a character past U+FFFF), so
/// "_x000D_" is a carriage return and "_x005F_" the underscore that would otherwise start an
/// escape. A lone surrogate becomes U+FFFD; anything else is kept as written.
void decodeXlsxEscapes(std::string& text, size_t from = 0);

} // namespace workbook
