// The timer: the tick count, the retrace and the time of day.
//
// Callers may rely on:
// - TickCount() advances 1193182/65536 times a second (about 18.2 Hz).
// - WaitTickChange() returns when the tick count has changed; a drawing made
//   before it is shown at its refresh, not a tick later.
// - PresentAndWaitForRetrace() shows a changed frame, then returns just after
//   the end of the next retrace (70 times a second in the 640x200 mode, 60 in
//   the 640x480 mode).
// - None of them busy-waits: the backend sleeps.
#pragma once

#include <cstdint>

#include "pc/backend.h"

namespace platform {

uint32_t TickCount();
void WaitTickChange();
void PresentAndWaitForRetrace();
TimeOfDay CurrentTimeOfDay();

}  // namespace platform
