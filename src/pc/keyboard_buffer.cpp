/*
 * A ring buffer of keystrokes: KeyboardPut writes behind the newest, KeyboardTake removes the
 * oldest, and both wrap at the capacity.
 */
#include "pc/keyboard_buffer.h"

#include <cassert>

#include "pc/bell.h"

namespace platform {
namespace {

struct KeyboardBufferState {
  uint8_t codes[kKeyboardCapacity] = {};
  int head = 0;
  int count = 0;
};
KeyboardBufferState g_keys;

}  // namespace

void ResetKeyboardBuffer() {
  g_keys = KeyboardBufferState{};
}
bool KeyboardHasKey() {
  return g_keys.count > 0;
}

uint8_t KeyboardTake() {
  // An empty buffer cannot be told by the result, because 0 is a valid code.
  assert(g_keys.count > 0);
  uint8_t code = g_keys.codes[g_keys.head];
  g_keys.head = (g_keys.head + 1) % kKeyboardCapacity;
  --g_keys.count;
  return code;
}

bool KeyboardPut(uint8_t code) {
  if (g_keys.count == kKeyboardCapacity) {
    RingBell();
    return false;
  }
  // Head 14 and count 2 give slot 1.
  g_keys.codes[(g_keys.head + g_keys.count) % kKeyboardCapacity] = code;
  ++g_keys.count;
  return true;
}

}  // namespace platform
