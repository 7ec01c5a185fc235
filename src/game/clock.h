// The game clock and the two status-bar counters. The clock has no timer of
// its own: the polling loops call TickClock or TickClockQuietly, which count
// one second whenever the second of the time of day has changed since the
// last look, at most one per call.
#pragma once

#include "records/clock_counters.h"
#include "records/field_geometry.h"

void StartClock();        // at the first button press of a game
void TickClock();         // counts a changed second and draws it
void TickClockQuietly();  // counts a changed second without drawing
void DrawClock();         // draws the clock positions whose digit changed
void DrawMinesLeft();     // draws all four positions of the mine counter
