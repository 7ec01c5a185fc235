// A window program starts with no standard streams; the C runtime's
// descriptors 0 to 2 then write nowhere, and no later file takes their
// numbers, so nothing needs opening. No terminal reads a window program's
// output, so a fatal message goes to a message box.
#include "host/os/standard_streams.h"

namespace host::os {

void OpenMissingStandardStreams() {}

bool StdoutIsTerminal() {
  return false;
}

}  // namespace host::os
