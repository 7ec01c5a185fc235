// The move code that pointer tracking hands to the moves and the questions.
#pragma once

#include <cstdint>

// The button mask that the release completed.
constexpr uint8_t kMoveKey = 0;     // a key ended the tracking
constexpr uint8_t kMoveReveal = 1;  // left
constexpr uint8_t kMoveFlag = 2;    // right
constexpr uint8_t kMoveChord = 3;   // left and right
constexpr uint8_t kMoveMiddle = 4;  // middle: a chord as well
// 5-7, the middle button with another, do nothing.
