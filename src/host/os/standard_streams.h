// The three standard streams as every program expects them: one that is
// closed at start is opened on the null device, so that nothing the program
// opens later (the display connection, a file) takes its number and receives
// what is meant for the standard output.
#pragma once

namespace host::os {

// Call first in main, before anything opens a descriptor.
void OpenMissingStandardStreams();
// Whether a terminal reads the standard output.
bool StdoutIsTerminal();

}  // namespace host::os
