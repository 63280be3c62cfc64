/*
 * Pins down how a db::Value turns into text, integers, dates and times, and which errors come out
 * when the kinds do not fit. The text cases run through one parameterized test, a value and its
 * expected text each; the other tests call the conversions directly. Those take a fallback, which
 * a null value returns, and a field name, which some of the errors quote.
 */
#include "platform/db/value.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

os::Date day(int y, int m, int d) {
    return os::Date::fromYmd(y, m, d);
}

struct TextCase {
    db::Value value;
    const char* text;
};

class ValueAsString : public testing::TestWithParam<TextCase> {};

TEST_P(ValueAsString, FormatsAsTheFormLibraryShowedIt) {
    EXPECT_EQ(db::toString(GetParam().value, "<null>", "C"), GetParam().text);
}

// The texts use a decimal comma and day/month/year. 0.1 + 0.2 must give 0,3, so the noise of
// binary fractions stays out; a time drops its 500 ms; a timestamp at midnight shows its date
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueAsString,
    testing::Values(TextCase{db::Value{}, "<null>"}, TextCase{std::int64_t{-42}, "-42"},
                    TextCase{12.0, "12"}, TextCase{12.5, "12,5"}, TextCase{1234.56, "1234,56"},
                    TextCase{0.1 + 0.2, "0,3"}, TextCase{1e-5, "1E-5"}, TextCase{1e20, "1E20"},
                    TextCase{std::string("Balcão"), "Balcão"},
                    TextCase{day(2024, 3, 5), "05/03/2024"},
                    TextCase{os::TimeOfDay{7, 8, 9, 500}, "07:08:09"},
                    TextCase{os::DateTime{day(2024, 3, 5), {13, 4, 0, 0}}, "05/03/2024 13:04:00"},
                    TextCase{os::DateTime{day(2024, 3, 5), {}}, "05/03/2024"}));

TEST(ValueAsInt, RoundsFloatsTiesToEvenAndReadsWholeNumberText) {
    EXPECT_EQ(db::toInt(2.5, 0, "C"), 2);
    EXPECT_EQ(db::toInt(3.5, 0, "C"), 4);
    EXPECT_EQ(db::toInt(-2.6, 0, "C"), -3);
    EXPECT_EQ(db::toInt(std::string(" 42 "), 0, "C"), 42);
    EXPECT_EQ(db::toInt(db::Value{}, 7, "C"), 7);
}

TEST(ValueConversions, WrongKindsThrowConvertErrors) {
    // Joins the class and message into one string; when nothing is thrown it gives "no error", so
    // a missing throw fails the comparison.
    auto convertError = [](auto read) {
        try {
            read();
        } catch (const platform::Error& error) {
            return error.className() + ": " + error.what();
        }
        return std::string("no error");
    };
    EXPECT_EQ(convertError([] { db::toInt(std::string("4x"), 0, "C"); }),
              "EConvertError: '4x' is not a valid integer value");
    EXPECT_EQ(convertError([] { db::toInt(std::string(""), 0, "C"); }),
              "EConvertError: '' is not a valid integer value");
    // Only the first 14 characters, the length of "EConvertError:", are compared; 1e300 is far
    // beyond the range of a 64-bit integer.
    EXPECT_EQ(convertError([] { db::toInt(1e300, 0, "C"); }).substr(0, 14), "EConvertError:");
    EXPECT_EQ(convertError([] { db::toDouble(std::string("1,5"), 0, "PRECO"); }),
              "EConvertError: Field 'PRECO' (text) cannot be read as a number");
    EXPECT_EQ(convertError([] { db::toDate(std::int64_t{1}, {}, "DATA"); }),
              "EConvertError: Field 'DATA' (integer) cannot be read as a date");
}

TEST(ValueDates, TimestampsAndDatesReadAsEachOther) {
    os::DateTime moment{day(2023, 12, 31), {23, 59, 58, 7}};
    EXPECT_EQ(db::toDate(moment, {}, "C"), day(2023, 12, 31));
    EXPECT_EQ(db::toTime(moment, {}, "C"), (os::TimeOfDay{23, 59, 58, 7}));
    EXPECT_EQ(db::toDateTime(day(2023, 1, 2), {}, "C"), (os::DateTime{day(2023, 1, 2), {}}));
    EXPECT_EQ(db::toDate(db::Value{}, day(1900, 1, 1), "C"), day(1900, 1, 1));
}

} // namespace
