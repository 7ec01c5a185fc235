// A console's control events (Ctrl+C, its close, log-off, shutdown) come on
// a thread of their own, and the system ends the program when the handler
// returns: while a write goes on, the handler waits for the program to end
// itself once the write is done. A window program hears of the session's end
// through its window (host/sdl).
#include <windows.h>

#include <cstdlib>

#include "host/os/os_signals.h"

namespace os {
namespace {

void (*g_endHandler)() = nullptr;

BOOL WINAPI OnControl(DWORD) {
  if (g_endHandler != nullptr) g_endHandler();
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

void OnEndSignals(void (*handler)()) {
  g_endHandler = handler;
  SetConsoleCtrlHandler(OnControl, TRUE);
}

// Windows has no SIGPIPE: a write to a closed pipe fails and ends nothing.
void IgnoreClosedPipes() {}

void EndProcessAtOnce(int code) {
  std::_Exit(code);
}

}  // namespace os
