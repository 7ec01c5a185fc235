// A Windows program of the game is a window program, started with no
// terminal of its own: there is none to take over.
#include "host/os/terminal.h"

namespace host::os {

void TakeOverTerminal() {}
void GiveBackTerminal() {}

}  // namespace host::os
