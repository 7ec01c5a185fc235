#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/os/os_terminal.h"

namespace os {
namespace {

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

}  // namespace

void OpenMissingStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    // The lowest free number is the closed one.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

bool StandardOutputIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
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

}  // namespace os
