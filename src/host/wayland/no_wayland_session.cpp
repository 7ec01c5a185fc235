// Where the system has no Wayland (Windows), there is never a session to
// open the window in: the SDL backend shows it.
#include "host/wayland/make_wayland_backend.h"

namespace platform {

Backend* MakeWaylandBackend(const char*) {
  return nullptr;
}

}  // namespace platform
