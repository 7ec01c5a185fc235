// The program of one edition on a desktop: the SDL backend, then the game.
#include "host/os/standard_streams.h"
#include "platform/backend.h"
#include "platform/sdl/make_sdl_backend.h"
#include "shell/start_up.h"

int main() {
  host::os::OpenMissingStandardStreams();
  platform::SetBackend(&platform::MakeSdlBackend());
  return RunProgram();
}
