#include "host/sdl/display_connection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <wayland-client-core.h>

#include "pc/power_switch.h"

namespace platform {
namespace {

// Xlib reports errors through process-wide handlers that take no context,
// so the window they watch is kept here.
struct WatchedWindow {
  unsigned long id = 0;
  bool gone = false;
  XErrorHandler previousError = nullptr;
  XIOErrorHandler previousConnectionError = nullptr;
};
WatchedWindow g_watched;

// A request on the window that another program destroyed fails; the machine
// is switched off at the next poll, outside Xlib. Other errors go on to the
// handler that was there before (SDL's).
int OnRequestError(Display* d, XErrorEvent* e) {
  const bool onWindow = e->error_code == BadWindow || e->error_code == BadDrawable;
  if (onWindow && e->resourceid == g_watched.id) {
    g_watched.gone = true;
    return 0;
  }
  return g_watched.previousError ? g_watched.previousError(d, e) : 0;
}

// The connection is gone: nothing can be drawn or read any more.
int OnConnectionLost(Display*) {
  PowerOff();
}

}  // namespace

bool DisplayConnection::Attach(SDL_Window* window) {
  Detach();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return false;
  if (info.subsystem == SDL_SYSWM_WAYLAND) {
    wayland_ = info.info.wl.display;
    return false;
  }
  if (info.subsystem != SDL_SYSWM_X11) return false;
  display_ = info.info.x11.display;
  fd_ = XConnectionNumber(info.info.x11.display);
  g_watched.id = info.info.x11.window;
  g_watched.gone = false;
  g_watched.previousError = XSetErrorHandler(OnRequestError);
  g_watched.previousConnectionError = XSetIOErrorHandler(OnConnectionLost);
  return true;
}

void DisplayConnection::Detach() {
  wayland_ = nullptr;
  if (!display_) return;
  // Errors still on their way (the window already gone when it is
  // destroyed at exit) reach the watching handler, not Xlib's.
  XSync(static_cast<Display*>(display_), False);
  XSetErrorHandler(g_watched.previousError);
  XSetIOErrorHandler(g_watched.previousConnectionError);
  g_watched = WatchedWindow{};
  display_ = nullptr;
}

void DisplayConnection::CheckWindow() {
  if (!display_) return;
  Display* d = static_cast<Display*>(display_);
  XWindowAttributes ignored;
  XGetWindowAttributes(d, g_watched.id, &ignored);
}

bool DisplayConnection::WindowSize(int& width, int& height) {
  if (!display_ || g_watched.gone) return false;
  XWindowAttributes a;
  if (!XGetWindowAttributes(static_cast<Display*>(display_), g_watched.id, &a)) return false;
  width = a.width;
  height = a.height;
  return width > 0 && height > 0;
}

void DisplayConnection::PaintBackgroundBlack() {
  if (!display_) return;
  Display* d = static_cast<Display*>(display_);
  XSetWindowBackground(d, g_watched.id, BlackPixel(d, DefaultScreen(d)));
  XClearWindow(d, g_watched.id);
}

bool DisplayConnection::WindowGone() const {
  // A Wayland connection that failed (the compositor ended or cut it) stays
  // failed; reading it again makes SDL's decorations library spin forever.
  if (wayland_) return wl_display_get_error(static_cast<wl_display*>(wayland_)) != 0;
  return display_ && g_watched.gone;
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
