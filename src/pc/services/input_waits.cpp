/*
 * Looks for keys, then buttons; a waiting key leaves buttons at zero.
 */
#include "pc/services/input_waits.h"

#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"

KeyOrButtons WaitForKeyOrButtons() {
  KeyOrButtons seen{false, 0};
  while (!(seen.keyWaiting = KeyWaiting()) && (seen.buttons = MouseButtons()) == 0) {
  }
  return seen;
}
