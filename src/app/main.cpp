// The program of one edition on a desktop: the Wayland window where there is
// a Wayland session, else the SDL backend; then the game.
#include "host/os/os_signals.h"
#include "host/os/os_start.h"
#include "host/os/os_terminal.h"
#include "host/sdl/make_sdl_backend.h"
#include "host/wayland/make_wayland_backend.h"
#include "pc/backend.h"
#include "shell/command_line.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  os::OpenMissingStandardStreams();
  os::IgnoreClosedPipes();
  os::SettleStartFolder();
  platform::Backend* wayland = platform::MakeWaylandBackend(GAME_COMMAND);
  platform::SetBackend(wayland ? wayland : &platform::MakeSdlBackend());
  if (AnswerCommandLine(argc, argv)) return 0;
  return RunProgram();
}
