/*
 * Keeps key codes in one fixed ring: head marks the oldest, count says how many wait, and they
 * leave in arrival order.
 */
#include "platform/keyboard_buffer.h"

#include <cassert>

#include "platform/bell.h"

namespace platform {
namespace {
KeyboardBufferState g_keys;
}

KeyboardBufferState& KeyboardBuffer() {
  return g_keys;
}
void ResetKeyboardBuffer() {
  g_keys = KeyboardBufferState{};
}
bool KeyboardHasKey() {
  return g_keys.count > 0;
}

uint8_t KeyboardTake() {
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
  // With head on the last slot and two codes waiting, the index wraps to slot 1.
  g_keys.codes[(g_keys.head + g_keys.count) % kKeyboardCapacity] = code;
  ++g_keys.count;
  return true;
}

}  // namespace platform
