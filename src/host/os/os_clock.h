// The operating system's clocks: a monotonic one for pacing and waits, and
// the local time of day.
//
// Callers may rely on:
// - MonotonicNanos() never goes back; its start is arbitrary.
// - SleepUntilMonotonic() returns once MonotonicNanos() has reached the
//   deadline (at once for one in the past), whatever signals arrive meanwhile.
// - LocalTimeOfDay() reads the wall clock in the local time zone; a leap
//   second reads as second 59.
#pragma once

#include <cstdint>

namespace os {

uint64_t MonotonicNanos();
void SleepUntilMonotonic(uint64_t deadlineNanos);

struct LocalClock {
  int hours = 0;       // 0 to 23
  int minutes = 0;     // 0 to 59
  int seconds = 0;     // 0 to 59
  int hundredths = 0;  // 0 to 99
};
LocalClock LocalTimeOfDay();

}  // namespace os
