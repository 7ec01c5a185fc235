#include "pc/power_switch.h"

#include <csignal>

#include "host/os/os_signals.h"
#include "host/os/os_terminal.h"

namespace platform {
namespace {

volatile std::sig_atomic_t g_guardDepth = 0;
volatile std::sig_atomic_t g_offRequested = 0;
volatile std::sig_atomic_t g_offExitCode = 0;

void OnEndSignal() {
  if (g_guardDepth > 0) {
    g_offRequested = 1;
    return;
  }
  PowerOff();
}

}  // namespace

void InstallPowerSwitch() {
  // A hang-up (the terminal went away) and a quit end the game as SIGTERM does.
  os::OnEndSignals(OnEndSignal);
}

// Reached from the input poll, which never runs inside a file write, and from
// a signal outside one: only async-signal-safe calls.
void PowerOff() {
  os::GiveBackTerminal();
  os::EndProcessAtOnce(g_offExitCode);
}

void SetPowerOffExitCode(int code) {
  g_offExitCode = code;
}

WriteGuard::WriteGuard() {
  g_guardDepth = g_guardDepth + 1;
}

WriteGuard::~WriteGuard() {
  g_guardDepth = g_guardDepth - 1;
  if (g_guardDepth == 0 && g_offRequested) PowerOff();
}

}  // namespace platform
