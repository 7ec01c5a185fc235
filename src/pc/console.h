// The standard output the game writes to. In text mode, bytes go to the
// process's real standard output converted from code page 437 to UTF-8. In a
// graphics mode it is a BIOS teletype on the framebuffer: a cursor on the
// 8-pixel text grid, carriage return, line feed scrolling the whole picture up
// 8 pixels on the bottom row (clearing the new bottom row to colour 0), and
// code 7 ringing the bell without drawing. Other characters move the cursor on
// and draw nothing: the game writes no others there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct ConsoleState {
  int column = 0;
  int row = 0;
};

const ConsoleState& Console();  // where the cursor stands
void ResetConsole();
void ConsoleWrite(std::string_view cp437Bytes);
void ConsoleSetCursor(int column, int row);

// The terminal the game was started from, held while the graphics run: its
// settings (of the standard input) are remembered and, when the standard
// output is a terminal, it shows its alternate screen, blank and without a
// cursor. Giving it back shows the cursor and the normal screen again and
// puts the settings back. It happens at every way out: explicitly at
// shutdown, at exit(), from the power switch, and before anything is
// written to the standard output, so that a message lands on the normal
// screen. Giving back is safe inside a signal handler and harmless twice.
void TakeOverTerminal();
void GiveBackTerminal();

}  // namespace platform
