// The host's clocks: a monotonic one for the game's timing and timed sleeps
// on it, and the time of day on the wall clock.
#pragma once

#include <cstdint>

namespace host::os {

uint64_t MonotonicNanos();
// Returns once MonotonicNanos() has reached deadline (at once when it has).
void SleepUntil(uint64_t deadline);

struct WallClockTime {
  uint8_t hours;
  uint8_t minutes;
  uint8_t seconds;  // 0 to 59: a leap second reads as 59
  uint8_t hundredths;
};
WallClockTime LocalWallClock();

}  // namespace host::os
