// The X11 display connection under the SDL window, waited on directly: one
// poll of its socket while the game idles, where SDL's own wait would read
// the empty connection several times over first.
#pragma once

struct SDL_Window;

namespace platform {

class DisplayConnection {
 public:
  // False (and nothing attached) unless SDL draws the window through X11.
  bool Attach(SDL_Window* window);
  void Detach() { display_ = nullptr; }
  bool Attached() const { return display_ != nullptr; }

  // Sends what is buffered, then blocks until input arrives or timeoutMs
  // pass. True when input is waiting to be pumped.
  bool WaitForInput(int timeoutMs);

 private:
  void* display_ = nullptr;  // Display*
  int fd_ = -1;
};

}  // namespace platform
