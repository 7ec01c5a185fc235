#include <SDL.h>

#include "host/sdl/desktop_video.h"

namespace platform {

// Windows always has its desktop, and SDL's windows driver draws the plain
// framebuffer with GDI.
bool StartDesktopVideo() {
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace platform
