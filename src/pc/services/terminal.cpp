/*
 * Forwards each terminal request to the console layer, keeping no state here.
 */
#include "pc/services/terminal.h"

#include "pc/console.h"

void BlankTheTerminal() {
  platform::TakeOverTerminal();
}

void RestoreTheTerminal() {
  platform::GiveBackTerminal();
}

void SetCursorPosition(int column, int row) {
  platform::ConsoleSetCursor(column, row);
}
