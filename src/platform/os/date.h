#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace os {

/// A calendar day (Gregorian), as date fields and date columns hold it.
class Date {
public:
    /// 1 January 1900, the day the store columns keep for "no date".
    Date() = default;

    /// The given day; throws platform::Error ("EConvertError") when it does not exist
    /// (31/02/2024, month 13, year outside 1..9999).
    static Date fromYmd(int year, int month, int day);
    /// The day `days` after 1 January 1970 (negative: before it).
    static Date fromDaysSinceEpoch(long days);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }

    /// Days since 1 January 1970 (negative before it).
    long daysSinceEpoch() const;
    /// The day `days` later (earlier when negative).
    Date plusDays(long days) const;

    auto operator<=>(const Date&) const = default;

private:
    Date(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int year_ = 1900;
    int month_ = 1;
    int day_ = 1;
};

/// True when the day exists: year 1..9999, month 1..12, day within the month.
bool dateExists(int year, int month, int day);

/// The days of a month (28 to 31); `month` 1..12.
int daysInMonth(int year, int month);

/// Days from `from` to `to`; negative when `to` is the earlier day.
long daysBetween(Date from, Date to);

/// "dd/mm/yyyy", the short date format of a Brazilian Windows.
std::string formatDate(Date date);

/// Reads exactly "dd/mm/yyyy" (two, two and four digits, no blanks); anything else, or a day
/// that does not exist, throws platform::Error ("EConvertError") quoting the text.
Date parseDate(std::string_view text);

/// A time of day with milliseconds.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    auto operator<=>(const TimeOfDay&) const = default;
};

/// "hh:nn:ss", the long time format of a Brazilian Windows (milliseconds are not shown).
std::string formatTime(TimeOfDay time);

/// A moment: a day and a time of day.
struct DateTime {
    Date date;
    TimeOfDay time;

    auto operator<=>(const DateTime&) const = default;
};

/// "dd/mm/yyyy hh:nn:ss": short date, a blank, long time.
std::string formatDateTime(const DateTime& moment);

} // namespace os
