/*
 * Checks for and takes keystrokes, polling the platform so that new ones can arrive.
 */
#include "machine/keyboard.h"

#include "platform/keyboard_buffer.h"
#include "platform/machine.h"

bool KeyWaiting() {
  platform::Poll();
  return platform::KeyboardHasKey();
}

uint8_t ReadKeyChar() {
  while (!platform::KeyboardHasKey()) platform::Poll();
  return platform::KeyboardTake();
}
