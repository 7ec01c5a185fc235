// The three standard descriptors as every program expects them: one that is
// closed at start is opened on /dev/null, so that nothing the program opens
// later (the display connection, a file) takes its number and receives what
// is meant for the standard output.
#pragma once

namespace platform {

// Call first in main, before anything opens a descriptor.
void OpenMissingStandardStreams();

}  // namespace platform
