// The program of one edition on a desktop: the Wayland window where there is
// a Wayland session, else the SDL backend; then the game.
#include "host/wayland/make_wayland_backend.h"
#include "platform/backend.h"
#include "platform/sdl/make_sdl_backend.h"
#include "platform/standard_streams.h"
#include "shell/start_up.h"

int main() {
  platform::OpenMissingStandardStreams();
  platform::Backend* wayland = platform::MakeWaylandBackend(GAME_COMMAND);
  platform::SetBackend(wayland ? wayland : &platform::MakeSdlBackend());
  return RunProgram();
}
