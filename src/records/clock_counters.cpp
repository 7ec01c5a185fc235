/*
 * Defines the game clock's counters and clears them together.
 */
#include "records/clock_counters.h"

uint16_t ElapsedSeconds = 0;
uint8_t LastSecond = 0;
uint8_t ShownClockDigits[4] = {};

void ResetClockRecords() {
  ElapsedSeconds = 0;
  LastSecond = 0;
  for (uint8_t& d : ShownClockDigits) d = 0;
}
