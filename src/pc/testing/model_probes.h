// For tests only: readings of the machine's models that the game never
// makes. No code of the game includes this header.
#pragma once

#include <cstdint>

#include "pc/video.h"

namespace platform {

// The video record to write directly: a test's own pictures, palettes and
// flags, drawn without the graphics library.
VideoState& VideoForTests();

// Every hide of the mouse pointer since the last reset of the mouse model,
// for tests of where the game hides it.
uint32_t MouseHideCallsSoFar();

}  // namespace platform
