// The Wayland window for the program's entry point: the one header of this
// folder that code outside it includes.
#pragma once

#include "pc/backend.h"

namespace platform {

// The one Wayland backend of the run, connected to the compositor, when the
// game should open its window there; nullptr otherwise (no Wayland session,
// or the player named another of SDL's video drivers). `appId` is the name
// of the edition's desktop entry.
Backend* MakeWaylandBackend(const char* appId);

}  // namespace platform
