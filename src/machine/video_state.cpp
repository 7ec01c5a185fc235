/*
 * Checks the processor through the backend and forwards terminal and cursor requests to the
 * platform console.
 */
#include "machine/video_state.h"

#include "machine/console_output.h"
#include "platform/backend.h"
#include "platform/console.h"

void RequireProcessor(const char* refusal) {
  if (platform::CurrentBackend().ProcessorAtLeast80286()) return;
  // The refusal has to be written first, since EndProgram does not return.
  WriteConsoleLine(refusal);
  EndProgram(4);
}

void BlankTheTerminal() {
  platform::TakeOverTerminal();
}

void RestoreTheTerminal() {
  platform::GiveBackTerminal();
}

void SetCursorPosition(int column, int row) {
  platform::ConsoleSetCursor(column, row);
}
