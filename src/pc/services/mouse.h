// Mouse services: one call of the mouse driver each.
#pragma once

#include <cstdint>

// Non-zero when a mouse driver answered the reset.
extern uint8_t MousePresent;

void MouseReset();  // resets the driver (hiding the pointer) and sets MousePresent
void MouseShow();   // raises the visibility count; shown at the visible level
void MouseHide();   // lowers it; each hide needs one show to undo it
uint8_t MouseRead(int16_t& x, int16_t& y);  // position in pixels of the mode, and buttons
// The same reading for a caller that only wants the position (the clock,
// which must not take a quick click's press as seen by the game).
void MousePosition(int16_t& x, int16_t& y);
uint8_t MouseButtons();             // bit 0 left, bit 1 right, bit 2 middle
uint8_t MouseReleases(int button);  // releases since the last query (then cleared)

// Returns once no button is down. An idle wait, not a spin: every reading
// blocks in the machine's poll until input arrives or a deadline passes, so
// holding a button down costs no processor time.
void WaitForButtonsUp();
