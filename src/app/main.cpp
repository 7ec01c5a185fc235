// The program of one edition on a desktop: the SDL backend, then the game.
#include "platform/backend.h"
#include "platform/sdl/make_sdl_backend.h"
#include "platform/standard_streams.h"
#include "shell/command_line.h"
#include "shell/start_up.h"

int main(int argc, char** argv) {
  platform::OpenMissingStandardStreams();
  platform::IgnoreClosedPipes();
  platform::SetBackend(&platform::MakeSdlBackend());
  if (AnswerCommandLine(argc, argv)) return 0;
  return RunProgram();
}
