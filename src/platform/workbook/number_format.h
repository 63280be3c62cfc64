#pragma once

#include <string_view>

namespace workbook {

/// True when a number format code shows a date or a time ("dd/mm/yyyy", "[$-416]mmm yy",
/// "hh:mm", "[h]:mm:ss"): a day, month, year, hour or second part outside quoted texts,
/// escaped characters and bracketed sections (colours, locales, conditions). Only the first
/// section counts, the one of positive numbers.
bool isDateTimeFormat(std::string_view code);

/// True for Excel's built-in number formats of dates and times (14 to 22, 45 to 47), which a
/// workbook uses without writing their codes.
bool isBuiltInDateTimeFormat(int id);

/// True when the number format `id`, with its `code` where the workbook writes one (empty for a
/// built-in format), shows a date or time.
bool isDateFormat(int id, std::string_view code);

} // namespace workbook
