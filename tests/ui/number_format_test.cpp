/*
 * Checks the conversions between doubles and Brazilian text, with a comma before the decimals and
 * dots between thousands, and the errors that a zero divisor raises. Most tests walk a table in a
 * loop of EXPECT_EQ, so one wrong row does not hide the rows after it. Doubles are compared
 * exactly, with no tolerance: a function must return the very double that the expected literal
 * denotes. The two roundings differ on ties, as 0.125 shows: formatFixed gives 0,13 and
 * roundHalfEven gives 0.12.
 */
#include "platform/error.h"
#include "platform/ui/division.h"
#include "platform/ui/number_format.h"
#include "platform/ui/text_functions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FixedCase {
    double value;
    int decimals;
    bool thousands;
    const char* shown;
};

TEST(FormatFixed, RoundsHalfAwayFromZeroOnTheExactDouble) {
    const FixedCase cases[] = {
        {2.675, 2, true, "2,67"},   // the double is 2,67499999...
        {0.125, 2, true, "0,13"},   // exact tie: away from zero
        {-0.125, 2, true, "-0,13"}, // away from zero on the negative side too
        {1.005, 2, true, "1,00"},   // 1,00499999...
        {0.005, 2, true, "0,01"},   // 0,005000000000000000104...
        {12.34567, 4, false, "12,3457"},
        {2.5, 0, true, "3"},
        {-2.5, 0, true, "-3"},
        {999.995, 2, true, "1.000,00"}, // 999,99500000000000454...: carries through the integer
        {-0.001, 2, true, "0,00"},      // rounds to zero: no sign
        {1234.5, 2, true, "1.234,50"},
        {1234.5, 2, false, "1234,50"},
        {-1234567.891, 2, true, "-1.234.567,89"},
        {100, 3, true, "100,000"},
        {1e15, 2, true, "1.000.000.000.000.000,00"},
        {0, 0, true, "0"},
    };
    // The message prints the double with the stream's six significant digits, so -1234567.891
    // appears as -1.23457e+06. Find a failing row by its expected text rather than by the printed
    // value.
    for (const auto& c : cases)
        EXPECT_EQ(ui::formatFixed(c.value, c.decimals, c.thousands), c.shown)
            << c.value << " with " << c.decimals << " decimals";
}

TEST(FormatFixed, ShowsNotFiniteValuesByName) {
    EXPECT_EQ(ui::formatFixed(NAN, 2, true), "NAN");
    EXPECT_EQ(ui::formatFixed(-INFINITY, 2, true), "-INF");
}

TEST(RoundHalfEven, ExactHalvesGoToTheEvenDigitOthersToTheNearest) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    // Multiplying by a power of ten and then looking for a half would go wrong here, since the
    // product can land on a tie that the value itself is not.
    const Case cases[] = {
        {0.125, 2, 0.12},   // exact tie, 2 is even
        {0.375, 2, 0.38},   // exact tie, 7 is odd
        {-0.375, 2, -0.38}, // the same on the negative side
        {2.675, 2, 2.67},   // the double is 2,67499999...: no tie
        {1.115, 2, 1.11},   // 1,11499999...; times 100 the double would be the tie 111,5
        {0.005, 2, 0.01},   // 0,005000000000000000104...: above the half
        {110.25, 2, 110.25}, {22.599999999999998, 2, 22.6},
        {999.995, 2, 1000}, // 999,99500000000000454...: carries into the integer part
        {2.5, 0, 2},        // ties to even with no decimals
        {3.5, 0, 4},         {1e300, 2, 1e300}, // far beyond the cents
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::roundHalfEven(c.value, c.decimals), c.rounded)
            << c.value << " with " << c.decimals << " decimals";
    // -0.0 == 0.0 holds, so a comparison could not see a leftover sign; signbit can.
    EXPECT_FALSE(std::signbit(ui::roundHalfEven(-0.001, 2))) << "zero has no sign";
    // NAN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
    EXPECT_TRUE(std::isnan(ui::roundHalfEven(NAN, 2)));
    EXPECT_EQ(ui::roundHalfEven(-INFINITY, 2), -INFINITY);
    EXPECT_THROW(ui::roundHalfEven(1, -1), std::invalid_argument);
}

TEST(FormatFloat, DisplayPatternsOfTheScreens) {
    struct Case {
        const char* pattern;
        double value;
        const char* shown;
    };
    // Patterns are written with a comma for thousands and a dot for decimals, and the output swaps
    // the two. A 0 forces a digit while a # drops it: the value 0 is "0" under "#,###,##0" but
    // empty under "#,###,###,###", and 2 under "0.##" loses its comma too.
    const Case cases[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", -7.125, "-7,13"},
        {"#,##0.00", 2.675, "2,67"},
        {"#,###,##0", 1234567, "1.234.567"},
        {"#,###,##0", 0, "0"},
        {"#,###,##0", 999.5, "1.000"},
        {"#,###,###,###", 0, ""},
        {"#,###,###,###", 1234, "1.234"},
        {"#,###,###,###", -25, "-25"},
        {"#,###,##0.0", 2.25, "2,3"},
        {"#,###,##0.0", -0.04, "0,0"},
        {"0.##", 1.5, "1,5"},
        {"0.##", 2, "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::formatFloat(c.pattern, c.value), c.shown) << c.pattern << " " << c.value;
}

TEST(FormatFloat, RefusesPatternsItDoesNotKnow) {
    EXPECT_THROW(ui::formatFloat("0.00%", 1), std::invalid_argument);
}

TEST(ReadCellNumber, ReadsWhatTheTextShows) {
    struct Case {
        const char* text;
        double value;
    };
    // Text that is no number gives 0 instead of an error, and that includes a second comma and an
    // exponent. A missing digit on one side of the comma is accepted.
    const Case cases[] = {
        {"1.234,5", 1234.5}, {"", 0},      {"-", 0},
        {"12,", 12},         {"abc", 0},   {"-1.234,56", -1234.56},
        {" 7,6 ", 7.6},      {"1,2,3", 0}, {"12,3457", 12.3457},
        {",5", 0.5},         {"1e5", 0},   {"0,01", 0.01},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::readCellNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextFunctions, RemoverPontosTextoParaValorSomenteDigitos) {
    // Only the empty text becomes "0,00"; other text just loses its dots, so "abc" comes back as
    // it was.
    EXPECT_EQ(ui::RemoverPontos(""), "0,00");
    EXPECT_EQ(ui::RemoverPontos("1.234.567,89"), "1234567,89");
    EXPECT_EQ(ui::RemoverPontos("abc"), "abc");

    EXPECT_EQ(ui::TextoParaValor(""), 0);
    EXPECT_EQ(ui::TextoParaValor("1.234,56"), 1234.56);
    EXPECT_EQ(ui::TextoParaValor("-0,5"), -0.5);
    EXPECT_EQ(ui::TextoParaValor("Lucro Lambre: 12,00"), 0);
    EXPECT_EQ(ui::TextoParaValor("1234567 "), 1234567);

    EXPECT_EQ(ui::SomenteDigitos(""), "");
    EXPECT_EQ(ui::SomenteDigitos("1234567 "), "1234567");
    // The sign and the comma go as well, so the digits no longer tell the size of the number.
    EXPECT_EQ(ui::SomenteDigitos("ab-12.3,4"), "1234");
    EXPECT_EQ(ui::SomenteDigitos("MARUÇEDA"), "");
}

TEST(Divide, ZeroDivisorRaisesTheErrorsOfTheWindowsPlatform) {
    EXPECT_EQ(ui::divide(1.0, 4.0), 0.25);
    EXPECT_EQ(ui::divide(1.0L, 4.0L), 0.25L);
    try {
        // FAIL returns from the test without throwing, so the catch below sees just what divide
        // raises.
        ui::divide(5.0, 0.0);
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EZeroDivide");
        // what() returns a char pointer, so STREQ is needed to compare the characters and not the
        // addresses.
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
    try {
        // Zero over zero has its own error class, apart from a nonzero value over zero.
        ui::divide(0.0L, 0.0L);
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EInvalidOp");
    }
}

} // namespace
