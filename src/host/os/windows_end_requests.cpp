// A console's control events come on a thread of their own, and the system
// ends the program when the handler returns from a close, log-off or
// shutdown: while a write goes on, the handler waits for the program to end
// itself once the write is done.
#include <windows.h>

#include <cstdlib>

#include "host/os/end_requests.h"

namespace host::os {
namespace {

void (*g_onEnd)() = nullptr;

BOOL WINAPI OnControl(DWORD) {
  if (g_onEnd != nullptr) g_onEnd();
  Sleep(INFINITE);
  return TRUE;
}

}  // namespace

void CatchEndRequests(void (*onEnd)()) {
  g_onEnd = onEnd;
  SetConsoleCtrlHandler(OnControl, TRUE);
}

void EndAtOnce() {
  std::_Exit(0);
}

}  // namespace host::os
