// The terminal the program was started from, and the processor check.
#pragma once

// Below an 80286, writes the refusal (the edition's text, code page 437) and
// a line end, and ends the program with exit code 4.
void RequireProcessor(const char* refusal);
// Remembers the terminal's state and leaves it blank, without a cursor, while
// the graphics run; restoring gives back what was remembered (also done on
// every other way out, see platform/console.h).
void BlankTheTerminal();
void RestoreTheTerminal();
void SetCursorPosition(int column, int row);  // the teletype cursor (page 0)
