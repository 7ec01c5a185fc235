// The terminal the game was started from, when there is one that is its to
// take: its settings kept and its alternate screen shown while the game
// runs, both given back at the end. Both calls are safe in a signal handler.
#pragma once

namespace host::os {

void TakeOverTerminal();
void GiveBackTerminal();

}  // namespace host::os
