// On Linux the session's end comes as SIGTERM or SIGHUP, which the power
// switch catches: the window has nothing to watch.
#include "host/sdl/session_end.h"

namespace platform {

void EndWithTheSession(SDL_Window*) {}

}  // namespace platform
