// Timing services: the timer tick, the vertical retrace and the time of day.
#pragma once

#include <cstdint>

void WaitTick();          // returns when the timer tick count has changed (at most ~55 ms)
void WaitRetrace();       // returns just after the end of the next vertical retrace
uint8_t CurrentSecond();  // seconds of the time of day, 0-59

struct ClockTime {
  uint8_t hours, minutes, seconds, hundredths;
};
ClockTime CurrentTime();  // the whole time of day
