// On Windows SDL waits on the window's messages itself, and no other program
// can take the window away without its close message: there is no connection
// of the game's own to wait on or watch.
#include "host/sdl/display_connection.h"

namespace platform {

bool DisplayConnection::Attach(SDL_Window*) {
  return false;
}

void DisplayConnection::Detach() {}

bool DisplayConnection::WaitForInput(int) {
  return true;
}

bool DisplayConnection::WindowSize(int&, int&) {
  return false;
}

void DisplayConnection::PaintBackgroundBlack() {}

void DisplayConnection::CheckWindow() {}

bool DisplayConnection::WindowGone() const {
  return false;
}

}  // namespace platform
