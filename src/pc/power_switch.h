// Switching the machine off: closing the window, SIGINT, SIGTERM, SIGHUP or
// SIGQUIT end the program at once with exit code 0, writing nothing more. A
// saved file being written is never left half-written: the switch waits for
// the end of a WriteGuard section.
#pragma once

namespace platform {

void InstallPowerSwitch();  // catches SIGINT, SIGTERM, SIGHUP and SIGQUIT
[[noreturn]] void PowerOff();
// The exit code of a power-off from now on (0 until set): a start-up message
// whose window is closed, or whose display goes away, still ends the program
// with its own code.
void SetPowerOffExitCode(int code);

// While one lives, a power-off is held back until it ends.
class WriteGuard {
 public:
  WriteGuard();
  ~WriteGuard();
  WriteGuard(const WriteGuard&) = delete;
  WriteGuard& operator=(const WriteGuard&) = delete;
};

}  // namespace platform
