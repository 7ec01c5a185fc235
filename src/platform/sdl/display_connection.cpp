#include "platform/sdl/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

namespace platform {

bool DisplayConnection::Attach(SDL_Window* window) {
  Detach();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  display_ = info.info.x11.display;
  fd_ = XConnectionNumber(info.info.x11.display);
  return true;
}

bool DisplayConnection::WaitForInput(int timeoutMs) {
  Display* d = static_cast<Display*>(display_);
  // Flushes, and counts events already read off the socket but not yet
  // taken by SDL (a reply that SDL waited for can bring some along).
  if (XPending(d) > 0) return true;
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, timeoutMs) > 0;
}

}  // namespace platform
