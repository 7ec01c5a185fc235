// The terminal the game was started from and the three standard streams.
//
// Callers may rely on:
// - OpenMissingStandardStreams() opens a standard descriptor that is closed
//   at start on /dev/null, so that nothing the program opens later (the
//   display connection, a file) takes its number and receives what is meant
//   for the standard output. Call it first in main.
// - TakeOverTerminal() switches a terminal that is ours (not one whose
//   foreground belongs to another process group) to its alternate screen
//   with the cursor hidden, and keeps its settings; GiveBackTerminal() puts
//   back what was changed, once, and may be called from a signal handler.
//   The terminal is also given back at exit.
#pragma once

#include <cstddef>

namespace os {

void OpenMissingStandardStreams();
bool StandardOutputIsTerminal();

void TakeOverTerminal();
void GiveBackTerminal();

}  // namespace os
