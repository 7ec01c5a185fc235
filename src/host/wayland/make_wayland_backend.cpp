#include "host/wayland/make_wayland_backend.h"

#include <cstdlib>
#include <cstring>

#include "host/wayland/wayland_backend.h"

namespace platform {

Backend* MakeWaylandBackend(const char* appId) {
  if (!std::getenv("WAYLAND_DISPLAY")) return nullptr;
  // A player who names SDL's video driver gets SDL's window.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "wayland") != 0) return nullptr;
  static WaylandBackend backend(appId);
  return backend.Connect() ? &backend : nullptr;
}

}  // namespace platform
