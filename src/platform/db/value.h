#pragma once

#include "platform/os/date.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace db {

/// One column value or parameter value: null, a whole number, a floating-point number, text
/// (UTF-8), a date, a time of day or a timestamp.
using Value = std::variant<std::monostate, std::int64_t, double, std::string, os::Date,
                           os::TimeOfDay, os::DateTime>;

inline bool isNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

// Reading a value as another type, the way the form library's fields did. `column` names the
// value in the EConvertError a value of the wrong kind throws.

/// A floating-point value is rounded to the nearest whole number, ties to even; text must be
/// a whole number (blanks around it allowed); `ifNull` for null.
std::int64_t toInt(const Value& value, std::int64_t ifNull, std::string_view column);

/// A whole number as is; text is not converted (throws); `ifNull` for null.
double toDouble(const Value& value, double ifNull, std::string_view column);

/// Text as is; whole numbers in decimal; floating-point numbers with up to 15 significant
/// digits and the decimal comma ("12,5", "1E-5"); dates "dd/mm/yyyy", times "hh:nn:ss",
/// timestamps "dd/mm/yyyy hh:nn:ss" (only the date when the time is midnight); `ifNull` for
/// null.
std::string toString(const Value& value, std::string_view ifNull, std::string_view column);

/// A date, or the day of a timestamp; `ifNull` for null.
os::Date toDate(const Value& value, os::Date ifNull, std::string_view column);

/// A time of day, or the time of a timestamp; `ifNull` for null.
os::TimeOfDay toTime(const Value& value, os::TimeOfDay ifNull, std::string_view column);

/// A timestamp, or a date at midnight; `ifNull` for null.
os::DateTime toDateTime(const Value& value, os::DateTime ifNull, std::string_view column);

} // namespace db
