// The X11 display connection under the SDL window, waited on directly: one
// poll of its socket while the game idles, where SDL's own wait would read
// the empty connection several times over first. While attached it also
// watches for the window being taken away by another program (destroyed, or
// the connection cut), which Xlib would otherwise answer by ending the
// program with exit code 1 or worse. Under Wayland only the connection is
// watched (no other client can take a window away there; the compositor's
// close request comes as the close button's): SDL waits on it itself.
#pragma once

struct SDL_Window;

namespace platform {

class DisplayConnection {
 public:
  // False (and nothing waited on) unless SDL draws the window through X11;
  // a Wayland window's connection is still watched.
  bool Attach(SDL_Window* window);
  void Detach();
  bool Attached() const { return display_ != nullptr; }

  // Sends what is buffered, then blocks until input arrives or timeoutMs
  // pass. True when input is waiting to be pumped.
  bool WaitForInput(int timeoutMs);

  // The window's size as the X server has it (a round trip). SDL takes a
  // fullscreen request as granted, but with no window manager nothing
  // resizes the window.
  bool WindowSize(int& width, int& height);
  // Has the server paint the window black wherever nothing was drawn, so
  // that black needs no sending.
  void PaintBackgroundBlack();
  // Asks the server whether the window still exists (a round trip: only
  // for when it has been hidden).
  void CheckWindow();
  // True once a request on the window failed because it no longer exists,
  // or once the Wayland connection failed.
  bool WindowGone() const;

 private:
  void* display_ = nullptr;  // Display*
  void* wayland_ = nullptr;  // wl_display*
  int fd_ = -1;
};

}  // namespace platform
