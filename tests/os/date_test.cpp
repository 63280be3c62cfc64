/*
 * Checks dates as text, as day counts and at the limits of the calendar.
 */
#include "platform/error.h"
#include "platform/os/date.h"

#include <gtest/gtest.h>

using os::Date;

TEST(Date, FormatsAsBrazilianShortDateAndLongTime) {
    EXPECT_EQ(os::formatDate(Date::fromYmd(2024, 3, 7)), "07/03/2024");
    // A default Date is a real day, 1 January 1900, not an empty value.
    EXPECT_EQ(os::formatDate(Date()), "01/01/1900");
    // Milliseconds are cut off, not rounded: 3.999 seconds still shows 03.
    EXPECT_EQ(os::formatTime({9, 5, 3, 999}), "09:05:03");
    EXPECT_EQ(os::formatDateTime({Date::fromYmd(2023, 12, 31), {23, 59, 59, 1}}),
              "31/12/2023 23:59:59");
}

TEST(Date, ParsesOnlyExactDayMonthYear) {
    const Date parsed = os::parseDate("29/02/2024");
    EXPECT_EQ(parsed.day(), 29);
    EXPECT_EQ(parsed.month(), 2);
    EXPECT_EQ(parsed.year(), 2024);
    EXPECT_EQ(os::parseDate("01/01/0001"), Date::fromYmd(1, 1, 1));

    // Both days that don't exist and loose spellings are refused: one-digit parts, two-digit
    // years, spaces at either end, other separators, a sign.
    for (const char* bad :
         {"29/02/2023", "31/04/2024", "00/01/2024", "01/13/2024", "1/2/2024", " 01/02/2024",
          "01/02/2024 ", "01-02-2024", "01/02/24", "", "ab/cd/efgh", "01/02/0000", "+1/02/2024"}) {
        try {
            os::parseDate(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.className(), "EConvertError");
            // The message quotes the input unchanged, surrounding spaces included.
            EXPECT_EQ(std::string(error.what()), "'" + std::string(bad) + "' is not a valid date");
        }
    }
}

TEST(Date, CountsAndAddsDaysAcrossMonthsYearsAndLeapDays) {
    const Date leapDay = Date::fromYmd(2024, 2, 29);
    EXPECT_EQ(leapDay.plusDays(1), Date::fromYmd(2024, 3, 1));
    // 365 days back from 29 February 2024 is 1 March 2023; one more gives 28 February.
    EXPECT_EQ(leapDay.plusDays(-366), Date::fromYmd(2023, 2, 28));
    EXPECT_EQ(Date::fromYmd(2023, 12, 31).plusDays(1), Date::fromYmd(2024, 1, 1));
    EXPECT_EQ(os::daysBetween(Date::fromYmd(2023, 3, 1), Date::fromYmd(2024, 3, 1)), 366);
    EXPECT_EQ(os::daysBetween(Date::fromYmd(2024, 3, 1), Date::fromYmd(2023, 3, 1)), -366);
    EXPECT_EQ(Date::fromYmd(1970, 1, 1).daysSinceEpoch(), 0);
    // 70 years of 365 days make 25550, and the 17 leap days from 1904 to 1968 bring it to 25567;
    // 1900 was not a leap year.
    EXPECT_EQ(Date().daysSinceEpoch(), -25567);
    EXPECT_EQ(Date::fromDaysSinceEpoch(-25567), Date());
    EXPECT_LT(Date::fromYmd(2024, 1, 31), Date::fromYmd(2024, 2, 1));
}

TEST(Date, RejectsDaysThatDoNotExist) {
    EXPECT_THROW(Date::fromYmd(2100, 2, 29), platform::Error); // not a leap year
    EXPECT_THROW(Date::fromYmd(2024, 0, 1), platform::Error);
    EXPECT_THROW(Date::fromYmd(10000, 1, 1), platform::Error);
    // Arithmetic keeps the same upper limit as fromYmd: leaving year 9999 throws.
    EXPECT_THROW(Date::fromYmd(9999, 12, 31).plusDays(1), platform::Error);
}
