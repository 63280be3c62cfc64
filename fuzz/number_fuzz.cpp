/*
 * Checks the number parsers and formatters against each other and against a small reference reader
 * of decimal-comma text. Each input takes one of two paths: readText sends a text through the
 * reference reader and then the parsers, and showNumber sends a double through the formatters and
 * back. No state passes from one input to the next. A failed check aborts the process, while a
 * platform::Error is an accepted outcome whose class, and mostly its wording, is checked as well.
 */
#include "batch/celula_planilha.h"
#include "batch/limites_lista.h"
#include "fuzz_check.h"
#include "platform/dataset/client_dataset.h"
#include "platform/error.h"
#include "platform/os/cp1252.h"
#include "platform/ui/number_format.h"
#include "platform/ui/text_functions.h"
#include "platform/ui/utf8.h"
#include "saving/conversao.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The numbers the clerk types and the files hold, read with the decimal comma, and the texts
// the screens show them in.

namespace {

// Drops spaces only, not tabs or line breaks. A text of nothing but spaces becomes empty, which
// decimalOf refuses for having no digit.
std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number written the decimal-comma way, taken apart by hand: what the parsers accept.
struct Decimal {
    bool negative = false;
    std::string integer;  // without leading zeros, "0" when there are none
    std::string fraction; // as written
    // Counted from the first nonzero digit on either side of the comma, trailing zeros included:
    // "0,0120" has 3.
    int significantDigits = 0;
    // Also true for "5,", whose fraction is empty; the whole-number check relies on the
    // difference.
    bool comma = false;

    // The text formatFixed gives for the value, with as many decimals as written.
    std::string canonical() const {
        // A zero drops its minus sign: "-0,00" gives "0,00".
        const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
        return (negative && !zero ? "-" : "") + integer + (fraction.empty() ? "" : "," + fraction);
    }
};

// Accepts one optional sign, then digits with at most one comma, and at least one digit: "5," and
// ",5" pass, "," and "1.000" do not. "-007,50" gives integer "7", fraction "50" and 3 significant
// digits.
std::optional<Decimal> decimalOf(std::string_view text) {
    Decimal decimal;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        decimal.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool anyDigit = false;
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            (decimal.comma ? decimal.fraction : decimal.integer) += c;
            digits += c;
            anyDigit = true;
        } else if (c == ',' && !decimal.comma) {
            decimal.comma = true;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    const auto first = decimal.integer.find_first_not_of('0');
    decimal.integer = first == std::string::npos ? "0" : decimal.integer.substr(first);
    const auto firstSignificant = digits.find_first_not_of('0');
    decimal.significantDigits =
        firstSignificant == std::string::npos ? 0 : int(digits.size() - firstSignificant);
    return decimal;
}

// A decimal that a double holds closely enough for its digits to come back: at most 15
// significant digits, far from the ends of the range.
bool digitsSurvive(const Decimal& decimal, double value) {
    // With at most 40 decimals the smallest nonzero decimal is 1e-40, far above where a double
    // starts to lose digits, so zero is let through on its own.
    return decimal.significantDigits <= 15 && decimal.fraction.size() <= 40 &&
           (value == 0 || (std::fabs(value) > 1e-290 && std::fabs(value) < 1e290));
}

// The error names the text and what it is not; what() ends at the first NUL of the text.
bool sameError(const platform::Error& error, std::string_view text, std::string_view kind) {
    const std::string_view what = error.what();
    // A NUL in the text cuts the message before its ending, so only the class and the quoted start
    // can be compared then.
    const bool cut = text.find('\0') != std::string_view::npos;
    return error.className() == "EConvertError" &&
           what.starts_with("'" + std::string(text.substr(0, text.find('\0')))) &&
           (cut || what.ends_with(kind));
}

// Any text: the parsers agree with the hand-made reading, and what they read formats back.
void readText(std::string_view text) {
    const std::optional<Decimal> decimal = decimalOf(withoutBlanks(text));
    const std::optional<double> parsed = ui::parseDecimalComma(text);
    // Holds one way only: what the parser takes must be a plain decimal, but a plain decimal may
    // be refused when it exceeds the limits tested further down, such as an integer part of 400
    // digits.
    FUZZ_CHECK(!parsed || decimal);
    if (parsed) {
        FUZZ_CHECK(std::isfinite(*parsed));
        // Formatting with as many decimals as were written makes the texts comparable: "007,50"
        // reads as 7.5 and must show as "7,50".
        const int decimals = static_cast<int>(decimal->fraction.size());
        const std::string shown = ui::formatFixed(*parsed, decimals, false);
        if (digitsSurvive(*decimal, *parsed))
            FUZZ_CHECK(shown == decimal->canonical());
        FUZZ_CHECK(ui::parseDecimalComma(shown) == *parsed ||
                   std::fabs(*parsed) < 1e-290); // the shown decimals may round a tiny one to 0
    } else if (decimal && decimal->significantDigits <= 15 && decimal->fraction.size() <= 40 &&
               decimal->integer.size() <= 300) {
        // A negated string literal is always false, so reaching this line aborts and prints the
        // sentence.
        FUZZ_CHECK(!"a plain decimal number was refused");
    }

    // A cell reads as the plain parser would after every point is removed, and as 0 when that
    // fails: "1.234,5" is 1234.5 and "abc" is 0.
    std::string withoutPoints(text);
    std::erase(withoutPoints, '.');
    const double cell = ui::readCellNumber(text);
    FUZZ_CHECK(std::isfinite(cell));
    FUZZ_CHECK(cell == ui::parseDecimalComma(withoutPoints).value_or(0.0));
    FUZZ_CHECK(ui::TextoParaValor(text) == cell);
    const int quantity = calc::inteiroDaCelula(text);
    // The fraction is cut toward zero and the result held to the int range before the cast, which
    // would be undefined outside it: "-2,9" gives -2 and "3000000000" gives 2147483647.
    FUZZ_CHECK(quantity ==
               static_cast<int>(std::clamp(std::trunc(cell), -2147483648.0, 2147483647.0)));

    try {
        const int whole = calc::inteiroDoTexto(text);
        // Even the idle comma of "5," rules out a whole number. Comparing digits also catches a
        // result that wrapped around. A refusal is checked for its message only, not for being
        // justified.
        FUZZ_CHECK(decimal && !decimal->comma);
        FUZZ_CHECK(std::to_string(whole) == decimal->canonical());
    } catch (const platform::Error& error) {
        FUZZ_CHECK(sameError(error, text, "is not a valid integer value"));
    }

    using dataset::FieldType;
    try {
        const dataset::Value value = dataset::valueFromText({"N", FieldType::Integer, 0}, text);
        // An empty text becomes a null value, not 0. If any other text gave a null, std::get below
        // would throw an exception that no handler here catches.
        FUZZ_CHECK(!text.empty() || std::holds_alternative<std::monostate>(value));
        if (!text.empty())
            FUZZ_CHECK(std::to_string(std::get<std::int32_t>(value)) == decimal->canonical());
    } catch (const platform::Error& error) {
        FUZZ_CHECK(sameError(error, text, "is not a valid integer value"));
    }
    try {
        const dataset::Value value = dataset::valueFromText({"V", FieldType::Float, 0}, text);
        FUZZ_CHECK(text.empty() ? std::holds_alternative<std::monostate>(value)
                                : std::get<double>(value) == parsed.value());
    } catch (const platform::Error& error) {
        // The field may refuse only what the parser refused too, so the two must accept the same
        // texts.
        FUZZ_CHECK(!text.empty() && (!parsed || !std::isfinite(*parsed)));
        FUZZ_CHECK(sameError(error, text, "is not a valid floating point value"));
    }
    // The size limits decoded characters, not bytes: a field of 3 may hold "açã", which takes 5
    // bytes. The result must be a prefix of the text only when that text is well-formed.
    for (const int size : {1, 3, 10}) {
        const dataset::Value value = dataset::valueFromText({"T", FieldType::Text, size}, text);
        if (text.empty())
            continue;
        const std::string& cut = std::get<std::string>(value);
        FUZZ_CHECK(ui::decodeUtf8(cut).size() <= static_cast<std::size_t>(size));
        if (os::isValidUtf8(text))
            FUZZ_CHECK(std::string_view(text).starts_with(cut));
    }

    try {
        // A text cell must give exactly the typed-text parser's value; "A1" is the cell name
        // expected at the end of the error.
        const double price = calc::precoDaCelula(workbook::Cell::ofText(std::string(text)), "A1");
        FUZZ_CHECK(parsed && price == *parsed && calc::valorCabeNaLista(price));
    } catch (const platform::Error& error) {
        if (parsed) {
            // Read, but no amount a store holds to the cent.
            FUZZ_CHECK(!calc::valorCabeNaLista(*parsed));
            FUZZ_CHECK(error.className() == "EConvertError" &&
                       std::string_view(error.what()).ends_with("(célula A1)") &&
                       std::string_view(error.what()).find("is not a valid price value") !=
                           std::string_view::npos);
        } else {
            FUZZ_CHECK(sameError(error, text, "is not a valid floating point value (célula A1)"));
        }
    }
}

constexpr std::array kScreenPatterns = {"#,##0.00", "#,###,##0", "#,###,###,###", "#,###,##0.0"};

// A double with some decimals: what is shown reads back to a number that shows the same.
void showNumber(double value, int decimals, bool thousands, std::string_view pattern) {
    if (std::isfinite(value)) {
        // A number cell gives the number as the spreadsheet shows it: 15 significant digits.
        char shown[40];
        // For example 0.1 + 0.2, held as 0.30000000000000004, prints as "0.3", and the cell must
        // then give exactly 0.3.
        std::snprintf(shown, sizeof shown, "%.15g", value);
        const double expected = std::strtod(shown, nullptr);
        if (calc::valorCabeNaLista(expected)) {
            FUZZ_CHECK(calc::precoDaCelula(workbook::Cell::ofNumber(value), "B2") == expected);
        } else {
            try {
                calc::precoDaCelula(workbook::Cell::ofNumber(value), "B2");
                // FUZZ_CHECK aborts instead of throwing, so the handler below cannot swallow this
                // failure.
                FUZZ_CHECK(!"a price the store cannot hold was taken");
            } catch (const platform::Error& error) {
                FUZZ_CHECK(error.className() == "EConvertError");
            }
        }
    }
    const std::string fixed = ui::formatFixed(value, decimals, thousands);
    if (!std::isfinite(value)) {
        // NaN is tested first: it compares false with 0 and would otherwise be expected as "INF".
        FUZZ_CHECK(fixed == (std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF"));
        return;
    }
    const double read = ui::readCellNumber(fixed);
    // The texts are compared, not the values, because rounding loses digits: 3.14159 with 2
    // decimals shows "3,14", which reads as 3.14 and must show "3,14" again.
    FUZZ_CHECK(ui::formatFixed(read, decimals, thousands) == fixed);
    // Half a unit of the last decimal, 0.005 for 2 decimals, plus a share of the value itself:
    // near 1e20 neighbouring doubles are already 16384 apart.
    FUZZ_CHECK(std::fabs(read - value) <=
               0.5 * std::pow(10.0, -decimals) * (1 + 1e-12) + std::fabs(value) * 1e-15);
    // Thousands points are left out here because parseDecimalComma must refuse them.
    if (!thousands)
        FUZZ_CHECK(ui::parseDecimalComma(fixed) == read);

    const double rounded = ui::roundHalfEven(value, decimals);
    FUZZ_CHECK(ui::roundHalfEven(rounded, decimals) == rounded);
    // No negative zero may come out: -0.001 rounded to 2 decimals must be plain 0.
    FUZZ_CHECK(!std::signbit(rounded) || rounded != 0);
    FUZZ_CHECK(std::fabs(rounded - value) <=
               0.5 * std::pow(10.0, -decimals) * (1 + 1e-12) + std::fabs(value) * 1e-15);

    // These run outside any try block, so a pattern of this list that was refused would end the
    // run as a failure.
    for (const char* screen : kScreenPatterns) {
        const std::string shown = ui::formatFloat(screen, value);
        FUZZ_CHECK(ui::formatFloat(screen, ui::readCellNumber(shown)) == shown);
    }
    try {
        const std::string shown = ui::formatFloat(pattern, value);
        const auto point = pattern.find('.');
        // The pattern marks decimals with a point but the shown text uses a comma. "#,##0.00" has
        // 8 characters and its point at index 5, so at most 2 decimals may show.
        const std::size_t most = point == std::string_view::npos ? 0 : pattern.size() - point - 1;
        const auto comma = shown.find(',');
        FUZZ_CHECK(comma == std::string::npos || shown.size() - comma - 1 <= most);
        FUZZ_CHECK(ui::formatFloat(pattern, ui::readCellNumber(shown)) == shown);
    } catch (const std::invalid_argument&) {
        // A pattern may be refused only for a character outside "#0,.", a second point, or a comma
        // after the point, as in "0.0,0".
        FUZZ_CHECK(pattern.find_first_not_of("#0,.") != std::string_view::npos ||
                   std::ranges::count(pattern, '.') > 1 ||
                   (pattern.find('.') != std::string_view::npos &&
                    pattern.substr(pattern.find('.')).find(',') != std::string_view::npos));
    }
}

} // namespace

// The first byte picks a text to read or a number to show (its bits, its decimals, a pattern).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The provider takes booleans and integers from the end of the data, so the text stays in one
    // piece at the front. An empty input yields false and zeros, which shows 0 with an empty
    // pattern.
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        readText(input.ConsumeRemainingBytesAsString());
        return 0;
    }
    // Taking the raw bits reaches NaN, infinities and subnormals too. Each draw has its own
    // statement because the evaluation order of call arguments is unspecified, and a saved input
    // must decode the same way everywhere.
    const double value = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const int decimals = input.ConsumeIntegralInRange(0, 20);
    const bool thousands = input.ConsumeBool();
    showNumber(value, decimals, thousands, input.ConsumeRemainingBytesAsString());
    return 0;
}
