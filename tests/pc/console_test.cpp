// The console: terminal output in text mode, the teletype in graphics mode,
// the bell.
#include "pc/console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/scripted/scripted_backend.h"
#include "pc/bell.h"
#include "pc/power_switch.h"
#include "pc/services/console_output.h"
#include "pc/services/processor_check.h"
#include "pc/services/terminal.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

using platform::ScriptedMachine;

TEST(Console, TextModeWritesUtf8ToStandardOutput) {
  ScriptedMachine m;
  WriteConsoleLine(
      "Se requiere un procesador: \xa8"
      "d\x82j\xa0 \x81");
  EXPECT_EQ(m->Stdout(), "Se requiere un procesador: ¿déjá ü\n");
}

TEST(Console, TeletypeLineEndOnTheBottomRowScrollsThePicture) {
  ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x200);
  platform::VideoState& v = platform::VideoForTests();
  for (int y = 0; y < 200; ++y) v.pixels[y * 640 + 7] = static_cast<uint8_t>(y % 16);
  SetCursorPosition(0, 24);
  WriteConsole("\r\n");
  for (int y = 0; y < 192; ++y) ASSERT_EQ(v.pixels[y * 640 + 7], (y + 8) % 16) << "row " << y;
  for (int y = 192; y < 200; ++y) ASSERT_EQ(v.pixels[y * 640 + 7], 0) << "new bottom row";
  SetCursorPosition(0, 10);
  WriteConsole("\r\n");
  EXPECT_EQ(v.pixels[7], 8 % 16) << "a line end above the bottom row only moves the cursor";
  EXPECT_EQ(platform::Console().row, 11);
  EXPECT_EQ(m->Stdout(), "") << "nothing reaches the terminal in graphics mode";
}

TEST(Console, BellSoundsAndDrawsNothing) {
  ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x480);
  SoundBell();
  SoundBell();
  EXPECT_EQ(platform::BellCount(), 2u);
  for (int p = 0; p < 640 * 480; ++p) ASSERT_EQ(platform::Video().pixels[p], 0);
  EXPECT_EQ(platform::Console().column, 0);
}

TEST(Console, ProcessorCheckEndsWithItsMessageAndExitCode) {
  ScriptedMachine m;
  m->processor80286 = false;
  try {
    RequireProcessor("Needs an 80286.");
    FAIL() << "an 8086 must not pass";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 4);
  }
  EXPECT_EQ(m->Stdout(), "Needs an 80286.\n");
}

constexpr char kHeld[] = "\x1b[?1049h\x1b[?25l";   // alternate screen, no cursor
constexpr char kGiven[] = "\x1b[?25h\x1b[?1049l";  // cursor, normal screen

// A pseudo-terminal as the game's standard input and, when asked, its
// standard output; what the game writes to it is read from the other side.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(bool asStdout) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    ownStdin_ = dup(STDIN_FILENO);
    ownStdout_ = dup(STDOUT_FILENO);
    std::fflush(stdout);
    dup2(slave_, STDIN_FILENO);
    if (asStdout) {
      dup2(slave_, STDOUT_FILENO);
    } else {
      if (pipe(pipe_) != 0) pipe_[0] = pipe_[1] = -1;
      dup2(pipe_[1], STDOUT_FILENO);
    }
  }
  ~PseudoTerminal() {
    Detach();
    for (int fd : {master_, slave_, pipe_[0], pipe_[1]}) {
      if (fd >= 0) close(fd);
    }
  }
  bool Open() const { return master_ >= 0; }
  // Puts the test's own standard input and output back.
  void Detach() {
    if (ownStdin_ < 0) return;
    dup2(ownStdin_, STDIN_FILENO);
    dup2(ownStdout_, STDOUT_FILENO);
    close(ownStdin_);
    close(ownStdout_);
    ownStdin_ = ownStdout_ = -1;
  }
  // Everything written so far to the terminal (or, not being it, the pipe).
  std::string Received() {
    std::string bytes;
    for (int fd : {master_, pipe_[0]}) {
      pollfd p{fd, POLLIN, 0};
      char buffer[256];
      while (fd >= 0 && poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
      }
    }
    return bytes;
  }
  termios Settings() const {
    termios t{};
    tcgetattr(slave_, &t);
    return t;
  }
  void Change() const {
    termios t = Settings();
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    t.c_cc[VMIN] = 0;
    tcsetattr(slave_, TCSANOW, &t);
  }

 private:
  int master_ = -1, slave_ = -1, ownStdin_ = -1, ownStdout_ = -1;
  int pipe_[2] = {-1, -1};
};

void ExpectSameSettings(const termios& after, const termios& before) {
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc), 0);
}

// While the graphics run, a terminal shows its alternate screen without a
// cursor; restoring shows the normal screen and the cursor again and leaves
// the settings as they were found, whatever happened to them meanwhile. On
// an output that is no terminal nothing of this is written.
TEST(VideoState, TheTerminalIsBlankWhileHeldAndLeftAsItWasFound) {
  for (bool outputIsTerminal : {true, false}) {
    ScriptedMachine m;
    PseudoTerminal pty(outputIsTerminal);
    ASSERT_TRUE(pty.Open());
    const termios before = pty.Settings();
    BlankTheTerminal();
    const std::string held = pty.Received();
    pty.Change();
    RestoreTheTerminal();
    const std::string given = pty.Received();
    RestoreTheTerminal();
    const std::string twice = pty.Received();
    pty.Detach();
    EXPECT_EQ(held, outputIsTerminal ? kHeld : "");
    EXPECT_EQ(given, outputIsTerminal ? kGiven : "");
    EXPECT_EQ(twice, "") << "giving back twice writes nothing more";
    ExpectSameSettings(pty.Settings(), before);
  }
}

// A message written while the terminal is held (a fatal one after the
// graphics started) goes to the normal screen: the terminal is given back
// first, so the message is not dropped with the alternate screen.
TEST(VideoState, AMessageWhileHeldGivesTheTerminalBackFirst) {
  ScriptedMachine m;
  PseudoTerminal pty(true);
  ASSERT_TRUE(pty.Open());
  const termios before = pty.Settings();
  BlankTheTerminal();
  pty.Change();
  const std::string held = pty.Received();
  WriteConsoleLine("No pictures.");
  const std::string atMessage = pty.Received();
  RestoreTheTerminal();
  const std::string atExit = pty.Received();
  pty.Detach();
  EXPECT_EQ(held, kHeld);
  EXPECT_EQ(atMessage, kGiven);
  EXPECT_EQ(m->Stdout(), "No pictures.\n");
  EXPECT_EQ(atExit, "");
  ExpectSameSettings(pty.Settings(), before);
}

// Every way out of a real process gives the terminal back: the power switch
// (close button and signals) and exit() after a fatal message.
TEST(VideoState, EveryWayOutGivesTheTerminalBack) {
  const struct {
    const char* way;
    void (*end)();
  } ways[] = {
      {"SIGINT", [] { raise(SIGINT); }},
      {"SIGTERM", [] { raise(SIGTERM); }},
      {"power off", [] { platform::PowerOff(); }},
      {"exit", [] { std::exit(0); }},
  };
  for (const auto& w : ways) {
    PseudoTerminal pty(true);
    ASSERT_TRUE(pty.Open());
    const termios before = pty.Settings();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::InstallPowerSwitch();
      BlankTheTerminal();
      pty.Change();
      w.end();
      _exit(99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string received = pty.Received();
    pty.Detach();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << w.way;
    EXPECT_EQ(received, std::string(kHeld) + kGiven) << w.way;
    ExpectSameSettings(pty.Settings(), before);
  }
}

}  // namespace
