// A Windows program of the game is a window program, started with no
// terminal or standard streams of its own: the C runtime's descriptors 0 to
// 2 then write nowhere and no later file takes their numbers, there is no
// terminal to take over, and a fatal message goes to a message box.
#include "host/os/os_terminal.h"

namespace os {

void OpenMissingStandardStreams() {}

bool StandardOutputIsTerminal() {
  return false;
}

void TakeOverTerminal() {}
void GiveBackTerminal() {}

}  // namespace os
