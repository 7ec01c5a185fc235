/*
 * Alternates key and button polls until one reports input; a waiting key leaves buttons at 0.
 */
#include "machine/input_waits.h"

#include "machine/keyboard.h"
#include "machine/mouse.h"

KeyOrButtons WaitForKeyOrButtons() {
  KeyOrButtons seen{false, 0};
  while (!(seen.keyWaiting = KeyWaiting()) && (seen.buttons = MouseButtons()) == 0) {
  }
  return seen;
}
