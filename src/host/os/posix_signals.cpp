/*
 * Routes SIGINT, SIGTERM, SIGHUP and SIGQUIT to one stored handler, which runs in signal context
 * and so may call only async-signal-safe functions.
 */
#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "host/os/os_signals.h"

namespace os {
namespace {

void (*g_endHandler)() = nullptr;

void OnSignal(int) {
  if (g_endHandler) g_endHandler();
}

}  // namespace

void OnEndSignals(void (*handler)()) {
  // Stored before sigaction, so a signal arriving at once finds it.
  g_endHandler = handler;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

void IgnoreClosedPipes() {
  signal(SIGPIPE, SIG_IGN);
}

void EndProcessAtOnce(int code) {
  _exit(code);
}

}  // namespace os
