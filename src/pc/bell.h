// The console bell: an audible beep through the backend, counted so that tests
// can assert it.
#pragma once

#include <cstdint>

namespace platform {

// The bell's sound, for every host that plays it: a square wave of this tone
// and length, beeps rung while one plays following it after a gap, at this
// level (of a full scale of 32767).
constexpr int kBellHertz = 900;
constexpr int kBellMilliseconds = 250;
constexpr int kBellGapMilliseconds = 50;
constexpr int kBellLevel = 6000;

void RingBell();
uint32_t BellCount();
void ResetBellCount();

}  // namespace platform
