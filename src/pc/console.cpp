/*
 * Routes output by video mode: in text mode the converted bytes go to the backend's standard
 * output, otherwise they move a cursor over the framebuffer's text grid. Both routes ring the bell
 * on code 7.
 */
#include "pc/console.h"

#include <cstring>
#include <string>

#include "host/os/os_terminal.h"
#include "pc/backend.h"
#include "pc/bell.h"
#include "pc/cp437.h"
#include "pc/video.h"

namespace platform {
namespace {

ConsoleState g_console;
constexpr int kCellPixels = 8;

void ScrollUpOneRow() {
  ScrollFramebufferUp(kCellPixels);
  MarkDirty();
}

void TeletypeCharacter(uint8_t c) {
  const int rows = Video().height / kCellPixels;
  const int columns = kScreenWidth / kCellPixels;
  switch (c) {
    case 7:
      RingBell();
      return;
    case 13:
      g_console.column = 0;
      return;
    case 10:
      // On the bottom row the picture moves instead of the cursor: with a height of 480 there are
      // 60 rows, and row 59 scrolls.
      if (g_console.row >= rows - 1) {
        g_console.row = rows - 1;
        ScrollUpOneRow();
      } else {
        ++g_console.row;
      }
      return;
    default:
      // With 640 pixels there are 80 columns, so a character at column 79 wraps to column 0 and
      // reuses the line feed case, which may scroll.
      if (++g_console.column >= columns) {
        g_console.column = 0;
        TeletypeCharacter(10);
      }
  }
}

void WriteToTerminal(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    if (c == 7) {
      RingBell();
    } else if (c == '\r') {
      // A terminal ends a line with a line feed alone.
    } else {
      text += Cp437ToUtf8(std::string_view(&c, 1));
    }
  }
  // Bells and carriage returns alone leave no text, and the terminal is then not given back.
  if (text.empty()) return;
  GiveBackTerminal();
  CurrentBackend().WriteStdout(text.data(), text.size());
}

}  // namespace

const ConsoleState& Console() {
  return g_console;
}
void ResetConsole() {
  g_console = ConsoleState{};
}

void ConsoleWrite(std::string_view bytes) {
  if (Video().mode == kTextMode) {
    WriteToTerminal(bytes);
    return;
  }
  for (char c : bytes) TeletypeCharacter(static_cast<uint8_t>(c));
}

void ConsoleSetCursor(int column, int row) {
  g_console.column = column;
  g_console.row = row;
}

void TakeOverTerminal() {
  os::TakeOverTerminal();
}

void GiveBackTerminal() {
  os::GiveBackTerminal();
}

}  // namespace platform
