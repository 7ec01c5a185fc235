// The input poll: queued input applied to the mouse and keyboard models, and
// the pacing of waits and presents.
//
// Callers may rely on:
// - Poll() applies queued input to the mouse and keyboard models in arrival
//   order and stops right after a change of the button state, so a press and
//   its release that arrived together are seen by two polls, and the position
//   read at a press is the position at that press.
// - A change of the buttons applied by a poll that does not read the mouse
//   holds back everything queued after it (moves, keys, the next change)
//   until a mouse reading has seen it, or kButtonHoldBackPolls polls have
//   passed: a quick click is never lost between a loop's keyboard and mouse
//   polls, and the position read with a release is the position at that
//   release.
// - Presses (or releases) of different buttons that the backend stamps with
//   the same moment are applied together, as one change of the mask; a
//   release and a press are never joined.
// - Drawing never presents. Poll() presents a changed framebuffer at most once
//   per display refresh (less 2 ms, what a wait's end may be late by), except
//   that the first present after input does not wait for a refresh begun by a
//   present that no input caused; PresentNow() presents at once.
// - A Poll() that finds nothing new does not spin: it blocks on the backend's
//   input until an event or a deadline (growing from one refresh of the
//   640x480 mode to a quarter of a second while nothing happens), so input
//   that comes at the refresh rate (a moving pointer) wakes the caller once
//   per event. While the time of day is being read (a
//   clock on screen) no wait runs past its next change of second. On a
//   graphics screen, once the waits have grown to a quarter of a second, the
//   next ones last until that change of second while the time is read, and
//   for input alone while nobody reads it and nothing was shown since the
//   wait before. A sleep on the timer gives the polls after it their full
//   run without a wait, as input does.
#pragma once

#include <cstdint>

namespace platform {

// How many polls a change of the buttons that no mouse reading has seen
// holds back what was queued after it, for loops that never read the mouse.
// Each of those polls returns at once, so the hold costs microseconds.
constexpr int kButtonHoldBackPolls = 16;

void Poll();
// Called by every reading of the mouse buttons or release counts: the last
// change of the buttons has been seen by the program.
void ButtonsObserved();
// Called by every reading of the time of day: a clock may be on screen.
void TimeOfDayRead();
// Called by every wait for a timer tick or a retrace: a program that sleeps
// between its looks at the input is not spinning on them, so the polls after
// the sleep run without a wait for input (a title that can be skipped slides
// at the retrace's pace, not the waits').
void SleptOnTheTimer();
void PresentNow();  // composes and shows the frame if the screen is open
// Presents a changed frame when its refresh has come.
void PresentWhenDue();
// When a changed frame's refresh comes; 0 when nothing waits to be shown.
uint64_t PresentDueAt();

// The display refresh of the current mode in nanoseconds: 70 times a second
// in the 640x200 mode, 60 in the 640x480 mode.
uint64_t RefreshPeriod();

// Empties the input queue and forgets the pacing, as a power-on would.
void ResetInputPoll();

}  // namespace platform
