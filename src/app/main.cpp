// The program of one edition on a desktop: the SDL backend, then the game.
#include "host/sdl/make_sdl_backend.h"
#include "pc/backend.h"
#include "pc/standard_streams.h"
#include "shell/start_up.h"

int main() {
  platform::OpenMissingStandardStreams();
  platform::SetBackend(&platform::MakeSdlBackend());
  return RunProgram();
}
