// A private virtual X server (Xvfb) for one test program or benchmark: it
// picks a free display number itself and points DISPLAY at it.
#pragma once

#include <sys/types.h>

#include <string>

class XvfbSession {
 public:
  XvfbSession() = default;
  ~XvfbSession() { Stop(); }
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  static bool Installed();  // an Xvfb executable on the PATH
  // Starts a width x height x 24 screen and sets DISPLAY (and SDL's video
  // driver to x11); false when the server did not come up within 10 s.
  bool Start(int width, int height);
  void Stop();
  bool Running() const { return pid_ > 0; }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
