/*
 * Polls the machine for keystrokes and takes them from the keyboard buffer.
 */
#include "pc/services/keyboard.h"

#include "pc/input_poll.h"
#include "pc/keyboard_buffer.h"

bool KeyWaiting() {
  platform::Poll();
  return platform::KeyboardHasKey();
}

uint8_t ReadKeyChar() {
  while (!platform::KeyboardHasKey()) platform::Poll();
  return platform::KeyboardTake();
}

void DropWaitingKeys() {
  while (KeyWaiting()) ReadKeyChar();
}

uint8_t UpperCaseKey(uint8_t key) {
  // 'a' is 97 and becomes 65, 'A'.
  return key >= 'a' && key <= 'z' ? static_cast<uint8_t>(key - 32) : key;
}
