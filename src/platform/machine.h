// The machine's clock, input and presenting, as the machine services use them.
//
// Callers may rely on:
// - Poll() applies queued input to the mouse and keyboard models in arrival
//   order and stops right after a change of the button state, so a press and
//   its release that arrived together are seen by two polls, and the position
//   read at a press is the position at that press.
// - A change of the buttons applied by a poll that does not read the mouse
//   holds the next change back until a mouse reading has seen it (or a few
//   polls have passed), so a quick click is never lost between a loop's
//   keyboard and mouse polls.
// - Drawing never presents. Poll() presents a changed framebuffer at most once
//   per display refresh; WaitRetrace() presents before it waits.
// - A Poll() that finds nothing new does not spin: it blocks on the backend's
//   input until an event or a deadline (growing from 1 ms to a quarter of a
//   second while nothing happens, and never past the next change of second of
//   the time of day, so a clock on screen changes on time).
// - TickCount() advances 1193182/65536 times a second (about 18.2 Hz).
// - The retrace comes 70 times a second in the 640x200 mode and 60 in the
//   640x480 mode.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace platform {

void Poll();
// Called by every reading of the mouse buttons or release counts: the last
// change of the buttons has been seen by the program.
void ButtonsObserved();
uint32_t TickCount();
void WaitTickChange();  // returns when the tick count has changed
void WaitRetrace();     // returns just after the end of the next retrace
TimeOfDay CurrentTimeOfDay();
void PresentNow();  // composes and shows the frame if the screen is open

// The pointer-composited RGB picture of the current framebuffer (640 x height).
ComposedFrame ComposeFrame();

// Resets every model of the machine (video, mouse, keyboard, console, bell
// count, input queue and poll pacing), as a power-on would.
void ResetMachine();

// Statistics the tests and benchmarks read.
uint64_t PresentCount();

}  // namespace platform
