/*
 * Converts a column or parameter value to the type a caller asks for, with a substitute for null.
 * The numeric, date and time readers test for null first, then for the kinds they accept, and what
 * is left falls through to cannotRead, whose error names the column and the kind held. Text
 * conversion has an answer for each kind, so it visits the variant instead. No state is kept
 * between calls.
 */
#include "platform/db/value.h"

#include "platform/error.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace db {
namespace {

// The names are looked up by the variant's index, so their order must follow the alternatives of
// Value. An alternative added there needs its name at the same place here, or the error names the
// wrong kind or the lookup runs past the array.
const char* kindName(const Value& value) {
    static const char* const names[] = {"null", "integer", "float",    "text",
                                        "date", "time",    "timestamp"};
    return names[value.index()];
}

[[noreturn]] void cannotRead(const Value& value, std::string_view column, const char* as) {
    throw platform::Error("EConvertError", "Field '" + std::string(column) + "' (" +
                                               kindName(value) + ") cannot be read as " + as);
}

/// FloatToStr's general format: 15 significant digits, decimal comma, "E" exponent without
/// "+" or leading zeros.
std::string formatFloat(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text;
    std::string_view digits = buffer;
    // Without an exponent find returns npos, and the substr below then takes the whole text as
    // mantissa.
    size_t exponent = digits.find('E');
    std::string_view mantissa = digits.substr(0, exponent);
    for (char c : mantissa)
        text += c == '.' ? ',' : c;
    if (exponent != std::string_view::npos) {
        std::string_view power = digits.substr(exponent + 1);
        text += 'E';
        if (power.front() == '-')
            text += '-';
        power.remove_prefix(power.front() == '-' || power.front() == '+' ? 1 : 0);
        // Drops leading zeros but keeps at least one digit: "1E-05" has lost its sign by now, so
        // "05" becomes "5" and the result is "1E-5"; "1E+20" becomes "1E20".
        power.remove_prefix(std::min(power.find_first_not_of('0'), power.size() - 1));
        text += power;
    }
    return text;
}

} // namespace

std::int64_t toInt(const Value& value, std::int64_t ifNull, std::string_view column) {
    if (isNull(value))
        return ifNull;
    if (auto* whole = std::get_if<std::int64_t>(&value))
        return *whole;
    if (auto* real = std::get_if<double>(&value)) {
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        double rounded = std::nearbyint(*real);
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // too. The limit lies just under 2^63 (about 9.223e18), because casting a double outside
        // the integer's range is undefined behaviour.
        if (!(std::fabs(rounded) < 9.2e18))
            throw platform::Error("EConvertError",
                                  formatFloat(*real) + " is not a valid integer value");
        return static_cast<std::int64_t>(rounded);
    }
    if (auto* text = std::get_if<std::string>(&value)) {
        std::string_view digits = *text;
        size_t begin = digits.find_first_not_of(' ');
        size_t end = digits.find_last_not_of(' ');
        std::int64_t result = 0;
        // Empty or all-blank text has no first character to parse and goes straight to the throw.
        if (begin != std::string_view::npos) {
            const char* last = digits.data() + end + 1;
            auto [stop, error] = std::from_chars(digits.data() + begin, last, result);
            // Both tests are needed: from_chars reports overflow through the error code, but for
            // "12a" it succeeds with 12 and merely stops before the end. " 42 " gives 42, since
            // last points just behind the 2.
            if (error == std::errc() && stop == last)
                return result;
        }
        throw platform::Error("EConvertError", "'" + *text + "' is not a valid integer value");
    }
    cannotRead(value, column, "an integer");
}

double toDouble(const Value& value, double ifNull, std::string_view column) {
    if (isNull(value))
        return ifNull;
    // Beyond 2^53 a double cannot hold each whole number, so large values may come back rounded.
    if (auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*whole);
    if (auto* real = std::get_if<double>(&value))
        return *real;
    cannotRead(value, column, "a number");
}

// The column name is left unnamed because no kind is refused here.
std::string toString(const Value& value, std::string_view ifNull, std::string_view) {
    struct Format {
        std::string_view ifNull;
        std::string operator()(std::monostate) const { return std::string(ifNull); }
        std::string operator()(std::int64_t whole) const { return std::to_string(whole); }
        std::string operator()(double real) const { return formatFloat(real); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(os::Date date) const { return os::formatDate(date); }
        std::string operator()(os::TimeOfDay time) const { return os::formatTime(time); }
        std::string operator()(const os::DateTime& moment) const {
            // A timestamp at midnight prints like a plain date, so the text no longer tells the
            // two apart.
            return moment.time == os::TimeOfDay{} ? os::formatDate(moment.date)
                                                  : os::formatDateTime(moment);
        }
    };
    // Format has an overload for each alternative; a new kind that none of them accepts stops the
    // build here.
    return std::visit(Format{ifNull}, value);
}

os::Date toDate(const Value& value, os::Date ifNull, std::string_view column) {
    if (isNull(value))
        return ifNull;
    if (auto* date = std::get_if<os::Date>(&value))
        return *date;
    if (auto* moment = std::get_if<os::DateTime>(&value))
        return moment->date;
    cannotRead(value, column, "a date");
}

os::TimeOfDay toTime(const Value& value, os::TimeOfDay ifNull, std::string_view column) {
    if (isNull(value))
        return ifNull;
    if (auto* time = std::get_if<os::TimeOfDay>(&value))
        return *time;
    // A plain date is not accepted as a time, although toDateTime does take one as midnight.
    if (auto* moment = std::get_if<os::DateTime>(&value))
        return moment->time;
    cannotRead(value, column, "a time");
}

os::DateTime toDateTime(const Value& value, os::DateTime ifNull, std::string_view column) {
    if (isNull(value))
        return ifNull;
    if (auto* moment = std::get_if<os::DateTime>(&value))
        return *moment;
    if (auto* date = std::get_if<os::Date>(&value))
        return os::DateTime{*date, {}};
    cannotRead(value, column, "a timestamp");
}

} // namespace db
