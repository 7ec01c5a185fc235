/*
 * Forwards waits and clock readings to the timer.
 */
#include "pc/services/timing.h"

#include "pc/input_poll.h"
#include "pc/timer.h"

void WaitTick() {
  platform::WaitTickChange();
}

void WaitRetrace() {
  platform::PresentAndWaitForRetrace();
}

uint8_t CurrentSecond() {
  // Without this poll, a loop watching the second would never take in input.
  platform::Poll();
  return platform::CurrentTimeOfDay().seconds;
}

ClockTime CurrentTime() {
  platform::TimeOfDay t = platform::CurrentTimeOfDay();
  return ClockTime{t.hours, t.minutes, t.seconds, t.hundredths};
}
