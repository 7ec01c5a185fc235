#include "pc/console.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pc/backend.h"
#include "pc/bell.h"
#include "pc/cp437.h"
#include "pc/video.h"

namespace platform {
namespace {

ConsoleState g_console;
constexpr int kCellPixels = 8;

// What the game changed on the terminal it was started from; read by the
// signal handlers, hence the flags' type.
struct HeldTerminal {
  volatile sig_atomic_t settingsSaved = 0;
  volatile sig_atomic_t screenSwitched = 0;
  termios settings{};
};
HeldTerminal g_terminal;

constexpr char kAlternateScreenNoCursor[] = "\x1b[?1049h\x1b[?25l";
constexpr char kCursorAndNormalScreen[] = "\x1b[?25h\x1b[?1049l";

void WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
}

// A terminal the game may take over: not one whose foreground belongs to
// another process group (a game started in the background leaves the shell's
// screen alone, and never stops for touching it).
bool OursToTakeOver(int fd) {
  if (!isatty(fd)) return false;
  const pid_t foreground = tcgetpgrp(fd);
  return foreground <= 0 || foreground == getpgrp();
}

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
      if (g_console.row >= rows - 1) {
        g_console.row = rows - 1;
        ScrollUpOneRow();
      } else {
        ++g_console.row;
      }
      return;
    default:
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
  static const bool givenBackAtExit = std::atexit(GiveBackTerminal) == 0;
  (void)givenBackAtExit;
  if (!g_terminal.settingsSaved && OursToTakeOver(STDIN_FILENO) &&
      tcgetattr(STDIN_FILENO, &g_terminal.settings) == 0) {
    g_terminal.settingsSaved = 1;
  }
  if (!g_terminal.screenSwitched && OursToTakeOver(STDOUT_FILENO)) {
    WriteAll(STDOUT_FILENO, kAlternateScreenNoCursor, sizeof kAlternateScreenNoCursor - 1);
    g_terminal.screenSwitched = 1;
  }
}

void GiveBackTerminal() {
  if (g_terminal.screenSwitched) {
    g_terminal.screenSwitched = 0;
    WriteAll(STDOUT_FILENO, kCursorAndNormalScreen, sizeof kCursorAndNormalScreen - 1);
  }
  if (g_terminal.settingsSaved) {
    g_terminal.settingsSaved = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal.settings);
  }
}

}  // namespace platform
