// The BIOS keyboard buffer: up to 15 keystrokes, each one character code of
// code page 437 (0 for an extended key such as an arrow or a function key).
// A keystroke arriving at a full buffer is dropped and the bell sounds.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kKeyboardCapacity = 15;

void ResetKeyboardBuffer();

bool KeyboardHasKey();
uint8_t KeyboardTake();  // requires a key
// Returns false (and rings the bell) when the buffer is full.
bool KeyboardPut(uint8_t code);

}  // namespace platform
