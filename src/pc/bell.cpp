/*
 * Counts every ring, even with no backend set, and beeps only with one.
 */
#include "pc/bell.h"

#include "pc/backend.h"

namespace platform {
namespace {
uint32_t g_bells = 0;
}

void RingBell() {
  ++g_bells;
  if (HasBackend()) CurrentBackend().Beep();
}

uint32_t BellCount() {
  return g_bells;
}
void ResetBellCount() {
  g_bells = 0;
}

}  // namespace platform
