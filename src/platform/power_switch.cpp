#include "platform/power_switch.h"

#include <csignal>

#include "host/os/end_requests.h"
#include "platform/console.h"

namespace platform {
namespace {

volatile sig_atomic_t g_guardDepth = 0;
volatile sig_atomic_t g_offRequested = 0;

void OnEndRequest() {
  if (g_guardDepth > 0) {
    g_offRequested = 1;
    return;
  }
  GiveBackTerminal();
  host::os::EndAtOnce();
}

}  // namespace

void InstallPowerSwitch() {
  host::os::CatchEndRequests(OnEndRequest);
}

// Reached only from the input poll, which never runs inside a file write.
void PowerOff() {
  GiveBackTerminal();
  host::os::EndAtOnce();
}

WriteGuard::WriteGuard() {
  g_guardDepth = g_guardDepth + 1;
}

WriteGuard::~WriteGuard() {
  g_guardDepth = g_guardDepth - 1;
  if (g_guardDepth == 0 && g_offRequested) PowerOff();
}

}  // namespace platform
