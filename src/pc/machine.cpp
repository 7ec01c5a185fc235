/*
 * Returns the machine to its power-on state by calling the reset of one model after another.
 */
#include "pc/machine.h"

#include "pc/bell.h"
#include "pc/console.h"
#include "pc/keyboard_buffer.h"
#include "pc/mouse_driver.h"
#include "pc/video.h"

namespace platform {

void ResetMachine() {
  ResetVideo();
  ResetMouseDriverModel();
  ResetKeyboardBuffer();
  ResetConsole();
  ResetBellCount();
  ResetInputPoll();
  ResetCompositor();
}

}  // namespace platform
