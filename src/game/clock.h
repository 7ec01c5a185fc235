// The game clock and the two status-bar counters. The clock has no timer of
// its own: the polling loops call TickClock or TickClockQuietly, which count
// one second whenever the second of the time of day has changed since the
// last look, at most one per call.
#pragma once

#include <cstdint>

constexpr uint16_t kClockLimit = 9999;

extern uint16_t ElapsedSeconds;      // the game time, 0-9999
extern uint8_t LastSecond;           // seconds of the time of day at the last look
extern uint8_t ShownClockDigits[4];  // digit last drawn at each clock position, 0 if never

// Viewport x of the four mine-counter digits; both counters draw at y = -26.
constexpr int kMinesDigitX[4] = {10, 25, 40, 55};
constexpr int kCounterDigitY = -26;

void StartClock();        // at the first button press of a game
void TickClock();         // counts a changed second and draws it
void TickClockQuietly();  // counts a changed second without drawing
void DrawClock();         // draws the clock positions whose digit changed
void DrawMinesLeft();     // draws all four positions of the mine counter

void ResetClockRecords();
