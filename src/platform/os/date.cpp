/*
 * Converts calendar days between year, month and day fields, a day count from 1 January 1970 and
 * the text dd/mm/yyyy. Fields given by a caller, taken from a day count or parsed from text all go
 * through Date::fromYmd, whose check keeps impossible days out of a Date. Arithmetic goes through
 * the count, so std::chrono deals with month lengths and leap years.
 */
#include "platform/os/date.h"

#include "platform/error.h"

#include <chrono>
#include <cstdio>

namespace os {

namespace {

// Needs no check of its own, because a Date holds a day that exists.
std::chrono::sys_days toSysDays(const Date& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year()},
                                       std::chrono::month{static_cast<unsigned>(date.month())},
                                       std::chrono::day{static_cast<unsigned>(date.day())}};
}

[[noreturn]] void invalidDate(std::string_view text) {
    throw platform::Error("EConvertError", "'" + std::string(text) + "' is not a valid date");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number written by `count` digits at `text[from]`, or -1 when one of them is no digit.
int digitsAt(std::string_view text, size_t from, size_t count) {
    // The caller must have checked the length, since text[i] is read without a bounds check. For
    // "07" the value goes 0, then 0 * 10 + 7 = 7.
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string twoDigits(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

} // namespace

bool dateExists(int year, int month, int day) {
    // The month test must stand before daysInMonth, which needs a month in 1..12; && stops at the
    // first failure.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

int daysInMonth(int year, int month) {
    // The calendar supplies the last day: February gives 29 for 2024 and 28 for 2023.
    const std::chrono::year_month_day_last last{
        std::chrono::year{year},
        std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(unsigned(last.day()));
}

Date Date::fromYmd(int year, int month, int day) {
    if (!dateExists(year, month, day)) {
        // Holds three ints of any size: at most 11 characters each, two slashes and the final
        // zero, 36 in all.
        char text[48];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", day, month, year);
        invalidDate(text);
    }
    return Date(year, month, day);
}

Date Date::fromDaysSinceEpoch(long days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    // Building the day through fromYmd makes a count that lands in year 10000 throw. Day 31 gives
    // 01/02/1970, as day 0 is 1 January.
    return fromYmd(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                   static_cast<int>(unsigned(ymd.day())));
}

long Date::daysSinceEpoch() const {
    return toSysDays(*this).time_since_epoch().count();
}

Date Date::plusDays(long days) const {
    return fromDaysSinceEpoch(daysSinceEpoch() + days);
}

long daysBetween(Date from, Date to) {
    return to.daysSinceEpoch() - from.daysSinceEpoch();
}

std::string formatDate(Date date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day(), date.month(), date.year());
    return buffer;
}

Date parseDate(std::string_view text) {
    // The size is tested first, so that the fixed positions read here and below exist.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        invalidDate(text);
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        invalidDate(text);
    try {
        return Date::fromYmd(year, month, day);
    } catch (const platform::Error&) {
        invalidDate(text); // quote the text as typed, not the rebuilt one
    }
}

std::string formatTime(TimeOfDay time) {
    return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

std::string formatDateTime(const DateTime& moment) {
    return formatDate(moment.date) + " " + formatTime(moment.time);
}

} // namespace os
