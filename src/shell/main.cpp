// The program of one edition: the players' backend, then the game.
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/standard_streams.h"
#include "shell/start_up.h"

int main() {
  platform::OpenMissingStandardStreams();
  static platform::SdlBackend machine;
  platform::SetBackend(&machine);
  return RunProgram();
}
