// The machine's services as the game's machine layer uses them: the input
// poll, the compositor and the timer, and the reset of every model.
#pragma once

#include "pc/compositor.h"
#include "pc/input_poll.h"
#include "pc/timer.h"

namespace platform {

// Resets every model of the machine (video, mouse, keyboard, console, bell
// count, input queue, poll pacing and compositor), as a power-on would.
void ResetMachine();

}  // namespace platform
