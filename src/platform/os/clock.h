#pragma once

#include "platform/os/date.h"

#include <chrono>

namespace os {

// The program's only clock: everything that needs today or now asks here, so tests can set it.

/// Today's date in the workstation's local time (the set clock's day when one is set).
Date today();

/// The local date and time with milliseconds (the set clock's when one is set).
DateTime now();

/// From now on the clock stands still at `moment` until moved or reset.
void setFixedClock(const DateTime& moment);

/// From now on the clock shows `moment` and runs on from it at the system's pace.
void setClockRunningFrom(const DateTime& moment);

/// Moves a set clock (fixed or running) forward by `step`, backward when negative; with the
/// system clock in use it first becomes a clock running from the system's now.
void advanceClock(std::chrono::milliseconds step);

/// Back to the system's local time.
void useSystemClock();

} // namespace os
