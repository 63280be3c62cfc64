/*
 * Turns the texts of spreadsheet cells into numbers, day serials and day fractions, and undoes the
 * character escapes of .xlsx texts. The date and time parsers work by consuming: the take helpers
 * cut what they matched off the front of a string_view, so what is left decides the next step. A
 * parser answers malformed input with nullopt rather than an exception, and the functions share no
 * state.
 */
#include "platform/workbook/value_text.h"

#include "platform/ui/utf8.h"

#include <charconv>
#include <cmath>

namespace workbook {

namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March, so that a leap day is the last day of its year: January and
    // February belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0, which keeps `yoe` within 0 to
    // 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before month `m` in a year starting in March, without a table: April 1 gives (153 * 1 +
    // 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; 719468 moves the zero from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Reads exactly `digits` decimal digits at the front of `text`.
bool takeDigits(std::string_view& text, size_t digits, int& value) {
    if (text.size() < digits)
        return false;
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    // Cut only after all digits matched, so a failed call leaves `text` as it was, though `value`
    // may have changed.
    text.remove_prefix(digits);
    return true;
}

bool takeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// "hh:mm[:ss[.fff]]" as a fraction of a day; what follows stays in `text`.
std::optional<double> takeTime(std::string_view& text) {
    int hours = 0, minutes = 0, seconds = 0;
    if (!takeDigits(text, 2, hours) || !takeChar(text, ':') || !takeDigits(text, 2, minutes))
        return std::nullopt;
    double fraction = 0;
    if (takeChar(text, ':')) {
        if (!takeDigits(text, 2, seconds))
            return std::nullopt;
        if (takeChar(text, '.')) {
            double scale = 0.1;
            while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
                fraction += (text.front() - '0') * scale;
                scale /= 10;
                text.remove_prefix(1);
            }
        }
    }
    if (hours > 24 || minutes > 59 || seconds > 60)
        return std::nullopt;
    return (hours * 3600 + minutes * 60 + seconds + fraction) / 86400;
}

} // namespace

std::optional<double> parseXmlNumber(std::string_view text) {
    text = trimBlanks(text);
    // from_chars takes no leading plus sign, which XML numbers may have.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be checked for
    // "12abc"; it also reads "inf" and "nan", which isfinite refuses.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseIsoDateTime(std::string_view text) {
    text = trimBlanks(text);
    // A colon in third place can only be a time alone, since a date has four digits first. Nothing
    // may follow it here: "12:00" gives 0.5.
    if (text.size() >= 3 && text[2] == ':') {
        const auto time = takeTime(text);
        return time && text.empty() ? time : std::nullopt;
    }
    int year = 0, month = 0, day = 0;
    if (!takeDigits(text, 4, year) || !takeChar(text, '-') || !takeDigits(text, 2, month) ||
        !takeChar(text, '-') || !takeDigits(text, 2, day) || month < 1 || month > 12 || day < 1 ||
        day > 31)
        return std::nullopt;
    // Both dates count from 1970, so their difference is the serial: 2024-01-01 is 19723 -
    // (-25569) = 45292.
    double serial =
        static_cast<double>(daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30));
    if (takeChar(text, 'T')) {
        const auto time = takeTime(text);
        if (!time)
            return std::nullopt;
        serial += *time;
    }
    return serial;
}

std::optional<double> parseIsoDuration(std::string_view text) {
    text = trimBlanks(text);
    bool negative = takeChar(text, '-');
    if (!takeChar(text, 'P'))
        return std::nullopt;
    double seconds = 0;
    bool inTime = false;
    while (!text.empty()) {
        // Marks the switch from days to hours, minutes and seconds; an M before it would mean
        // months, which have no fixed length and are refused.
        if (takeChar(text, 'T')) {
            inTime = true;
            continue;
        }
        size_t length = 0;
        while (length < text.size() &&
               ((text[length] >= '0' && text[length] <= '9') || text[length] == '.'))
            ++length;
        const auto number = parseXmlNumber(text.substr(0, length));
        // A number with no unit after it stops here, before `text[length]` would read past the
        // end.
        if (!number || length == text.size())
            return std::nullopt;
        const char unit = text[length];
        text.remove_prefix(length + 1);
        if (unit == 'D' && !inTime)
            seconds += *number * 86400;
        else if (unit == 'H' && inTime)
            seconds += *number * 3600;
        else if (unit == 'M' && inTime)
            seconds += *number * 60;
        else if (unit == 'S' && inTime)
            seconds += *number;
        else
            return std::nullopt;
    }
    // PT1H30M is 5400 seconds, so 0.0625.
    return (negative ? -seconds : seconds) / 86400;
}

namespace {

// The code unit of the escape "_xHHHH_" at `at`, if there is one.
std::optional<char32_t> escapeAt(std::string_view text, size_t at) {
    if (text.size() - at < 7 || text.substr(at, 2) != "_x" || text[at + 6] != '_')
        return std::nullopt;
    char32_t unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

bool isSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit <= first + 0x3FF;
}

} // namespace

void decodeXlsxEscapes(std::string& whole, size_t from) {
    if (whole.find("_x", from) == std::string::npos)
        return;
    // A view into `whole`, which therefore must not change until the loop is done; the result is
    // built apart.
    const std::string_view text = std::string_view(whole).substr(from);
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto unit = escapeAt(text, at);
        if (!unit) {
            decoded += text[at++];
            continue;
        }
        // Moves past the whole escape so that its result is not read again: "_x005F_x000D_"
        // becomes "_x000D_" and stays so.
        at += 7;
        char32_t character = *unit;
        if (isSurrogate(character, 0xD800)) {
            const auto low = escapeAt(text, at);
            if (low && isSurrogate(*low, 0xDC00)) {
                // D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                character = 0x10000 + ((character - 0xD800) << 10) + (*low - 0xDC00);
                at += 7;
            } else {
                character = 0xFFFD;
            }
        } else if (isSurrogate(character, 0xDC00)) {
            character = 0xFFFD;
        }
        decoded += ui::encodeUtf8(std::u32string_view(&character, 1));
    }
    whole.replace(from, std::string::npos, decoded);
}

std::optional<long long> parseWhole(std::string_view text, long long max) {
    long long value = 0;
    if (text.empty())
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at every digit so that a long text stops before `value` overflows, as long as
        // `max * 10 + 9` fits.
        if (value > max)
            return std::nullopt;
    }
    return value;
}

} // namespace workbook
