#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "host/sdl/desktop_video.h"

namespace platform {
namespace {

// Of SDL's renderers, the one that costs least memory under Wayland (measured:
// OpenGL ES 2 about 100 MB resident, desktop OpenGL 104 MB); SDL tries the
// others when it is missing.
constexpr const char* kWaylandRenderer = "opengles2";

// A driver that shows nothing a player can see (offscreen, dummy) is no
// desktop either, even when the user names it; an empty name names none.
bool ShowsNothing(const char* driver) {
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

// The game needs a desktop to show its window on. Left to itself, SDL falls
// back to its offscreen driver where there is none and draws nowhere, so only
// the desktop's own drivers are tried, unless the user names one.
// Where both are there (a Wayland session with XWayland), X11 comes first: its
// plain framebuffer is shared memory the server reads, with no renderer.
// Wayland alone has no plain framebuffer in SDL, so there the window's pixels
// go through one of SDL's renderers (a texture), or no window would show.
bool StartDesktopVideo() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (!named || named[0] == '\0') {
    const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
    const bool x11 = std::getenv("DISPLAY") != nullptr;
    if (!wayland && !x11) return false;
    // Over an empty SDL_VIDEODRIVER, which SDL would read before a hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, x11 ? "x11,wayland" : "wayland",
                            SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (ShowsNothing(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (std::strcmp(driver, "x11") != 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, kWaylandRenderer);
  }
  return true;
}

}  // namespace platform
