// Running a piece of the game on the scripted machine until it returns or
// its script runs out.
#pragma once

#include "host/scripted/scripted_backend.h"

namespace test_support {

// False when the piece was still waiting for input as the script ran out
// (what it drew is then still on the screen).
template <class Run>
bool Returns(Run run) {
  try {
    run();
    return true;
  } catch (const platform::ScriptEnded&) {
    return false;
  }
}

}  // namespace test_support
