// The program of one edition on a desktop: the SDL backend, then the game.
#include "host/os/os_terminal.h"
#include "host/sdl/make_sdl_backend.h"
#include "pc/backend.h"
#include "shell/start_up.h"

int main() {
  os::OpenMissingStandardStreams();
  platform::SetBackend(&platform::MakeSdlBackend());
  return RunProgram();
}
