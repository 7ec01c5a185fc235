// Switching the machine off: closing the window, SIGINT, SIGTERM, SIGHUP or
// SIGQUIT end the program at once with exit code 0, writing nothing more. A
// saved file being written is never left half-written: the switch waits for
// the end of a WriteGuard section.
#pragma once

namespace platform {

void InstallPowerSwitch();  // catches SIGINT, SIGTERM, SIGHUP and SIGQUIT
[[noreturn]] void PowerOff();

// While one lives, a power-off is held back until it ends.
class WriteGuard {
 public:
  WriteGuard();
  ~WriteGuard();
  WriteGuard(const WriteGuard&) = delete;
  WriteGuard& operator=(const WriteGuard&) = delete;
};

}  // namespace platform
