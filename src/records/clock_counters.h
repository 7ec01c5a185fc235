// The game clock's counters, kept apart from its drawing so that a new game
// can start from zero without the clock's code.
#pragma once

#include <cstdint>

constexpr uint16_t kClockLimit = 9999;

extern uint16_t ElapsedSeconds;      // the game time, 0-9999
extern uint8_t LastSecond;           // seconds of the time of day at the last look
extern uint8_t ShownClockDigits[4];  // digit last drawn at each clock position, 0 if never

void ResetClockRecords();
