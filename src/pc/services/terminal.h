// The terminal the program was started from, as the game's text screen.
#pragma once

// Remembers the terminal's state and leaves it blank, without a cursor, while
// the graphics run; restoring gives back what was remembered (also done on
// every other way out, see pc/console.h).
void BlankTheTerminal();
void RestoreTheTerminal();
void SetCursorPosition(int column, int row);  // the teletype cursor (page 0)
