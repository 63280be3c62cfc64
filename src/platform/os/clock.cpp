/*
 * Tells the local date and time, either the system's or that of a clock set by the program. The
 * setters store a mode and the number that goes with it under clockMutex; now() reads them under
 * the same lock and converts the milliseconds back to a date and time. today() goes through now(),
 * so both follow the same clock.
 */
#include "platform/os/clock.h"

#include <ctime>
#include <mutex>

namespace os {

namespace {

using Millis = long long;
constexpr Millis kMillisPerDay = 86'400'000;

// Moments are counted in milliseconds of local time since 01/01/1970 00:00 local, so that
// a set moment never depends on the time zone.
Millis toMillis(const DateTime& moment) {
    const TimeOfDay& t = moment.time;
    return moment.date.daysSinceEpoch() * kMillisPerDay +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime fromMillis(Millis millis) {
    Millis days = millis / kMillisPerDay;
    Millis rest = millis % kMillisPerDay;
    // Division truncates towards zero, so moments before 1970 leave a negative rest: -1 gives day
    // 0, rest -1, corrected here to day -1 at 23:59:59.999.
    if (rest < 0)
        rest += kMillisPerDay, --days;
    TimeOfDay time;
    time.millisecond = static_cast<int>(rest % 1000);
    time.second = static_cast<int>(rest / 1000 % 60);
    time.minute = static_cast<int>(rest / 60'000 % 60);
    time.hour = static_cast<int>(rest / 3'600'000);
    return DateTime{Date::fromDaysSinceEpoch(static_cast<long>(days)), time};
}

Millis systemMillis() {
    timespec spec{};
    ::clock_gettime(CLOCK_REALTIME, &spec);
    std::tm local{};
    ::localtime_r(&spec.tv_sec, &local);
    const Date day = Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second (tm_sec 60) counts as the last second of its minute.
    const TimeOfDay time{local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                         static_cast<int>(spec.tv_nsec / 1'000'000)};
    return toMillis(DateTime{day, time});
}

enum class Mode { System, Fixed, Running };

// Not recursive: code that holds it must call systemMillis() rather than now().
std::mutex clockMutex;
Mode mode = Mode::System;
Millis fixedMoment = 0;   // Fixed: the moment shown
Millis runningOffset = 0; // Running: what is added to the system's time

} // namespace

DateTime now() {
    std::lock_guard lock(clockMutex);
    switch (mode) {
    case Mode::Fixed:
        return fromMillis(fixedMoment);
    case Mode::Running:
        return fromMillis(systemMillis() + runningOffset);
    case Mode::System:
        break;
    }
    return fromMillis(systemMillis());
}

Date today() {
    return now().date;
}

void setFixedClock(const DateTime& moment) {
    std::lock_guard lock(clockMutex);
    mode = Mode::Fixed;
    fixedMoment = toMillis(moment);
}

void setClockRunningFrom(const DateTime& moment) {
    std::lock_guard lock(clockMutex);
    mode = Mode::Running;
    // Only the difference is kept: setting 10:00 while the system shows 09:00 stores 3,600,000,
    // which now() adds to each later system time.
    runningOffset = toMillis(moment) - systemMillis();
}

void advanceClock(std::chrono::milliseconds step) {
    std::lock_guard lock(clockMutex);
    if (mode == Mode::System) {
        mode = Mode::Running;
        // Clears what an earlier running clock left, so that the step counts from the system's
        // now.
        runningOffset = 0;
    }
    if (mode == Mode::Fixed)
        fixedMoment += step.count();
    else
        runningOffset += step.count();
}

void useSystemClock() {
    std::lock_guard lock(clockMutex);
    // The stored moment and offset may stay stale, because each way back to another mode writes
    // its number first.
    mode = Mode::System;
}

} // namespace os
