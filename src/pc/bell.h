// The console bell: an audible beep through the backend, counted so that tests
// can assert it.
#pragma once

#include <cstdint>

namespace platform {

void RingBell();
uint32_t BellCount();
void ResetBellCount();

}  // namespace platform
