/*
 * Checks the processor at start-up and hands the terminal over to the console layer and back; the
 * console layer, not this code, holds the remembered state.
 */
#include "pc/services/video_state.h"

#include "pc/backend.h"
#include "pc/console.h"
#include "pc/services/console_output.h"

void RequireProcessor(const char* refusal) {
  if (platform::CurrentBackend().ProcessorAtLeast80286()) return;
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
