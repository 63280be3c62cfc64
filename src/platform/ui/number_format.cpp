/*
 * Formats doubles as text with a decimal comma, rounds them and reads such text back. Rounding
 * works on the exact binary value: 1.005 is stored slightly below its written form, so two
 * decimals give 1,00. Both formatters and roundHalfEven get their digits from roundedDigits and
 * add the sign themselves. On reading, parseDecimalComma accepts no thousands dots; readCellNumber
 * strips them first.
 */
#include "platform/ui/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace ui {
namespace {

/// How many decimal digits the exact value of a finite double needs after the point.
int exactFractionDigits(double value) {
    // Zero has no set bit, so the loop below would never end.
    if (value == 0)
        return 0;
    int exponent = 0;
    double mantissa = std::frexp(std::fabs(value), &exponent);
    // A double has 53 significant bits, so this scaling yields a whole number with nothing lost,
    // and |value| is bits * 2^lowest.
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int lowest = exponent - 53;
    // With bits odd, a lowest of -n means exactly n decimal digits. For 0.125, lowest starts at
    // -55 and 52 shifts bring it to -3: three digits.
    while ((bits & 1) == 0) {
        bits >>= 1;
        ++lowest;
    }
    return lowest < 0 ? -lowest : 0;
}

// The rounded magnitude, without a sign. zero() lets callers drop the minus when everything has
// been rounded away.
struct Digits {
    std::string integer;  // at least "0"
    std::string fraction; // exactly the decimals asked for
    bool zero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

enum class Ties { AwayFromZero, ToEven };

/// The digits of |value| rounded to `decimals`, from its exact expansion; an exact half goes
/// by `ties`.
Digits roundedDigits(double value, int decimals, Ties ties = Ties::AwayFromZero) {
    // An exact expansion that goes on past the next digit is no half: the correctly rounded
    // text is then the rounding. Otherwise the exact text is printed and rounded by hand.
    const int exactDigits = exactFractionDigits(value);
    // An exact half ends one digit past the kept ones. At two decimals 0.125 qualifies with its
    // three digits, while 0.1 needs 55 and cannot be a half.
    const bool mayBeHalf = exactDigits <= decimals + 1;
    // At least one digit beyond the kept ones is printed, so the text has a point and dropped is
    // never empty.
    const int precision = mayBeHalf ? std::max(decimals + 1, exactDigits) : decimals;
    // The largest double has 309 integer digits, so the text fits and the error code of to_chars
    // needs no check.
    std::string text(330 + static_cast<std::size_t>(precision), '\0');
    const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                   std::chars_format::fixed, precision)
                         .ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    if (!mayBeHalf) {
        // With 0 decimals there is no point, and dot becomes the length of the text.
        const auto dot = std::min(text.find('.'), text.size());
        return {text.substr(0, dot), decimals > 0 ? text.substr(dot + 1) : std::string()};
    }
    const auto point = text.find('.');
    // The kept digits without the point: 0.125 at two decimals gives "012" and leaves "5" as
    // dropped.
    std::string kept = text.substr(0, point) + text.substr(point + 1, decimals);
    const std::string_view dropped = std::string_view(text).substr(point + 1 + decimals);
    const bool half = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
    const bool lastEven = (kept.back() - '0') % 2 == 0;
    // For 0.125 the last kept digit, 2, is even: ToEven stays at 0.12, AwayFromZero goes to 0.13.
    // For 0.375 both give 0.38.
    if (dropped[0] > '5' || (dropped[0] == '5' && !(half && ties == Ties::ToEven && lastEven))) {
        int i = static_cast<int>(kept.size()) - 1;
        // Carries through trailing nines. 9.5 without decimals turns "9" into "0" and then gets a
        // leading 1: "10".
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i];
    }
    Digits digits;
    // Cut from the right, so a digit added by the carry lands in the integer part.
    digits.integer = kept.substr(0, kept.size() - decimals);
    digits.fraction = kept.substr(kept.size() - decimals);
    return digits;
}

// Puts a dot wherever a multiple of three digits remains: "1234567" becomes "1.234.567". An empty
// string stays empty.
std::string grouped(const std::string& integer) {
    std::string out;
    const int size = static_cast<int>(integer.size());
    for (int i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0)
            out += '.';
        out += integer[i];
    }
    return out;
}

std::string notFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Strips blanks only; a tab stays and makes the parser refuse the text.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string formatFixed(double value, int decimals, bool thousands) {
    if (decimals < 0)
        throw std::invalid_argument("negative number of decimals: " + std::to_string(decimals));
    if (!std::isfinite(value))
        return notFinite(value);
    const Digits digits = roundedDigits(value, decimals);
    // No minus before a zero result: -0.004 at two decimals is "0,00".
    std::string out = value < 0 && !digits.zero() ? "-" : "";
    out += thousands ? grouped(digits.integer) : digits.integer;
    if (decimals > 0)
        out += "," + digits.fraction;
    return out;
}

// In the pattern "." marks the decimals and "," asks for grouping, while the output uses them the
// other way round: "#,##0.00" turns 1234.5 into "1.234,50".
std::string formatFloat(std::string_view pattern, double value) {
    const auto point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    // Checked before the value, so a bad pattern throws even for NaN. A second "." is refused as
    // part of the fraction.
    if (integerPart.find_first_not_of("#0,") != std::string_view::npos ||
        fractionPart.find_first_not_of("#0") != std::string_view::npos)
        throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
    if (!std::isfinite(value))
        return notFinite(value);

    // Each 0 demands a digit: "00" writes 5 as "05".
    const auto leastIntegerDigits =
        static_cast<std::size_t>(std::count(integerPart.begin(), integerPart.end(), '0'));
    // Decimals before the first # are always written, later ones only when needed: "0.0#" gives
    // "2,5" and "2,25".
    const std::size_t leastDecimals = fractionPart.find('#') == std::string_view::npos
                                          ? fractionPart.size()
                                          : fractionPart.find('#');
    Digits digits = roundedDigits(value, static_cast<int>(fractionPart.size()));
    const bool negative = value < 0 && !digits.zero();

    // Even a lone "0" is removed here, so "#.00" writes 0.5 as ",50"; a 0 in the pattern brings it
    // back below.
    std::string integer =
        digits.integer.substr(digits.integer.find_first_not_of('0') == std::string::npos
                                  ? digits.integer.size()
                                  : digits.integer.find_first_not_of('0'));
    if (integer.size() < leastIntegerDigits)
        integer.insert(0, leastIntegerDigits - integer.size(), '0');
    while (digits.fraction.size() > leastDecimals && digits.fraction.back() == '0')
        digits.fraction.pop_back();

    std::string out = negative ? "-" : "";
    out += integerPart.find(',') != std::string_view::npos ? grouped(integer) : integer;
    if (!digits.fraction.empty())
        out += "," + digits.fraction;
    return out;
}

double roundHalfEven(double value, int decimals) {
    if (decimals < 0)
        throw std::invalid_argument("negative number of decimals: " + std::to_string(decimals));
    if (!std::isfinite(value))
        return value;
    const Digits digits = roundedDigits(value, decimals, Ties::ToEven);
    // from_chars expects a point, not the comma used for display.
    const std::string text =
        digits.fraction.empty() ? digits.integer : digits.integer + "." + digits.fraction;
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    // The digits carry no sign, so it is restored here; a negative value that rounds to nothing
    // returns plain 0.
    return std::signbit(value) && !digits.zero() ? -rounded : rounded;
}

std::optional<double> parseDecimalComma(std::string_view text) {
    text = trimmed(text);
    std::string plain;
    std::size_t i = 0;
    // from_chars accepts a leading minus but no plus, so a plus is dropped.
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        plain += text[i++] == '-' ? "-" : "";
    bool anyDigit = false;
    bool comma = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            anyDigit = true;
        } else if (c == ',' && !comma) {
            plain += '.';
            comma = true;
        } else {
            // A second comma also ends up here, as do dots and inner blanks.
            return std::nullopt;
        }
    }
    // Refuses empty text, a bare sign and a lone comma; it also guarantees that plain is not empty
    // below.
    if (!anyDigit)
        return std::nullopt;
    if (plain.back() == '.')
        plain.pop_back();
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number too large for a double is refused as well.
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

// Dots are dropped wherever they stand: "1.234,50" reads as 1234.5, and "1.5" as 15. Text that
// cannot be read, or is empty, counts as 0.
double readCellNumber(std::string_view text) {
    std::string withoutSeparators;
    for (const char c : text)
        if (c != '.')
            withoutSeparators += c;
    return parseDecimalComma(withoutSeparators).value_or(0.0);
}

} // namespace ui
