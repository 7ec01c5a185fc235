#include "pc/power_switch.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

#include "pc/console.h"

namespace platform {
namespace {

volatile sig_atomic_t g_guardDepth = 0;
volatile sig_atomic_t g_offRequested = 0;

void OnSignal(int) {
  if (g_guardDepth > 0) {
    g_offRequested = 1;
    return;
  }
  GiveBackTerminal();
  _exit(0);
}

}  // namespace

void InstallPowerSwitch() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // A hang-up (the terminal went away) and a quit end the game as SIGTERM does.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

// Reached only from the input poll, which never runs inside a file write.
void PowerOff() {
  GiveBackTerminal();
  _exit(0);
}

WriteGuard::WriteGuard() {
  g_guardDepth = g_guardDepth + 1;
}

WriteGuard::~WriteGuard() {
  g_guardDepth = g_guardDepth - 1;
  if (g_guardDepth == 0 && g_offRequested) PowerOff();
}

}  // namespace platform
