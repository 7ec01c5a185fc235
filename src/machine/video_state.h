// The text screen the program was started from, and the processor check.
#pragma once

void RequireProcessor();                      // ends the program with exit code 4 below an 80286
void SaveVideoState();                        // remembers the terminal's state
void RestoreVideoState();                     // leaves the terminal as it was found
void SetCursorPosition(int column, int row);  // the teletype cursor (page 0)
