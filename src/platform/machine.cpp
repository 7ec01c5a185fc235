/*
 * Holds no state of its own: the reset is a call to each model's own reset function in turn.
 */
#include "platform/machine.h"

#include "platform/bell.h"
#include "platform/console.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"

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
