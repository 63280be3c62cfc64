/*
 * Checks the program's replaceable clock in its three modes: fixed, running from a set moment, and
 * the system's. The mode is shared by the whole process, so the fixture puts the system clock back
 * after each test.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// 100 ms before midnight, so a small step changes the second, the day and the year at once.
const os::DateTime kNewYearsEve{os::Date::fromYmd(2023, 12, 31), {23, 59, 59, 900}};

class Clock : public ::testing::Test {
protected:
    void TearDown() override { os::useSystemClock(); }
};

} // namespace

TEST_F(Clock, FixedClockStandsStillUntilMoved) {
    os::setFixedClock(kNewYearsEve);
    // Real time passes here, yet the fixed clock must not show it.
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(os::now(), kNewYearsEve);
    EXPECT_EQ(os::today(), os::Date::fromYmd(2023, 12, 31));

    os::advanceClock(100ms); // crosses midnight and the year
    const os::DateTime later{os::Date::fromYmd(2024, 1, 1), {0, 0, 0, 0}};
    EXPECT_EQ(os::now(), later);
    os::advanceClock(-24h);
    EXPECT_EQ(os::now().date, os::Date::fromYmd(2023, 12, 31));
}

TEST_F(Clock, RunningClockStartsAtTheSetMomentAndMovesOn) {
    os::setClockRunningFrom(kNewYearsEve);
    const os::DateTime first = os::now();
    EXPECT_GE(first, kNewYearsEve);
    EXPECT_LT(first.time.millisecond, 1000);
    // Longer than the 100 ms left of the year, so the running clock must have reached 1 January.
    std::this_thread::sleep_for(150ms);
    const os::DateTime second = os::now();
    EXPECT_EQ(second.date, os::Date::fromYmd(2024, 1, 1));
    EXPECT_GT(second, first);
}

TEST_F(Clock, SystemClockShowsTheLocalDay) {
    // Fixed first, so the test fails if useSystemClock leaves the old moment in place.
    os::setFixedClock(kNewYearsEve);
    os::useSystemClock();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    const os::Date day = os::today();
    // The two readings can straddle midnight; then the clock's day is the later one.
    const os::Date expected =
        os::Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_TRUE(day == expected || day == expected.plusDays(1));
}
