// Windows tells a window program's windows that the session ends
// (WM_ENDSESSION) and ends the program once they have answered. The message
// comes while SDL reads the window's messages, which never happens inside a
// file write: a write that has begun is finished by then, as with SIGTERM.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "host/sdl/session_end.h"
#include "pc/power_switch.h"

namespace platform {
namespace {

WNDPROC g_sdlWindowProc = nullptr;

LRESULT CALLBACK OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENDSESSION && wParam) PowerOff();
  return CallWindowProcW(g_sdlWindowProc, window, message, wParam, lParam);
}

}  // namespace

void EndWithTheSession(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return;
  // Every SDL window has SDL's procedure: the first one's is kept.
  const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      info.info.win.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OnWindowMessage)));
  if (previous != OnWindowMessage) g_sdlWindowProc = previous;
}

}  // namespace platform
