// The machine: the PC's models taken as a whole. Resetting it resets every
// model at once, as switching the PC on does; the header also brings the
// input poll, the compositor and the timer, through which tests and tools
// drive a whole machine.
#pragma once

#include "pc/compositor.h"
#include "pc/input_poll.h"
#include "pc/timer.h"

namespace platform {

// Resets every model of the machine (video, mouse, keyboard, console, bell
// count, input queue, poll pacing and compositor), as a power-on would.
void ResetMachine();

}  // namespace platform
