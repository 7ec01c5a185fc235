#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "host/os/end_requests.h"

namespace host::os {
namespace {

void (*g_onEnd)() = nullptr;

void OnSignal(int) {
  if (g_onEnd != nullptr) g_onEnd();
}

}  // namespace

void CatchEndRequests(void (*onEnd)()) {
  g_onEnd = onEnd;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // A hang-up (the terminal went away) and a quit end the game as SIGTERM does.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

void EndAtOnce() {
  _exit(0);
}

}  // namespace host::os
