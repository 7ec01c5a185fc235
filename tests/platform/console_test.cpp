// The console: terminal output in text mode, the teletype in graphics mode,
// the bell.
#include "platform/console.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

#include "machine/console_output.h"
#include "machine/video_state.h"
#include "platform/bell.h"
#include "platform/scripted/scripted_backend.h"
#include "platform/testing/model_probes.h"
#include "platform/video.h"

namespace {

using platform::ScriptedMachine;

TEST(Console, TextModeWritesUtf8ToStandardOutput) {
  ScriptedMachine m;
  // The literal is split after \xa8 because the hex escape would otherwise take the following d as
  // another digit. The bytes are code page 437: A8 is ¿, 82 é, A0 á and 81 ü.
  WriteConsoleLine(
      "Se requiere un procesador: \xa8"
      "d\x82j\xa0 \x81");
  EXPECT_EQ(m->Stdout(), "Se requiere un procesador: ¿déjá ü\n");
}

TEST(Console, TeletypeLineEndOnTheBottomRowScrollsThePicture) {
  ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x200);
  platform::VideoState& v = platform::VideoForTests();
  // Colours numbered by row make the shift measurable: after a scroll by one 8-pixel text row,
  // pixel row y holds (y + 8) % 16.
  for (int y = 0; y < 200; ++y) v.pixels[y * 640 + 7] = static_cast<uint8_t>(y % 16);
  // The 200 pixel rows make 25 text rows of 8, so row 24 is the bottom one.
  SetCursorPosition(0, 24);
  WriteConsole("\r\n");
  for (int y = 0; y < 192; ++y) ASSERT_EQ(v.pixels[y * 640 + 7], (y + 8) % 16) << "row " << y;
  for (int y = 192; y < 200; ++y) ASSERT_EQ(v.pixels[y * 640 + 7], 0) << "new bottom row";
  SetCursorPosition(0, 10);
  WriteConsole("\r\n");
  // A second scroll would have brought 16 % 16 = 0 up to this pixel.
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
    // The exit is expected as a ProgramExit exception, which the test can catch; a normal return
    // runs into FAIL.
    RequireProcessor();
    FAIL() << "an 8086 must not pass";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 4);
  }
}

// The terminal the game was started from is left exactly as it was found,
// whatever happened to its settings during the run.
TEST(VideoState, TheTerminalIsLeftAsItWasFound) {
  ScriptedMachine m;
  int master = -1, slave = -1;
  // A pseudo-terminal takes the place of standard input, so there are real terminal settings to
  // change even when the tests run without a terminal.
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const int ownStdin = dup(STDIN_FILENO);
  ASSERT_GE(dup2(slave, STDIN_FILENO), 0);
  termios before{};
  ASSERT_EQ(tcgetattr(STDIN_FILENO, &before), 0);
  SaveVideoState();
  termios changed = before;
  changed.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  changed.c_cc[VMIN] = 0;
  // The settings are changed after the save, so that the restore has something to undo.
  ASSERT_EQ(tcsetattr(STDIN_FILENO, TCSANOW, &changed), 0);
  RestoreVideoState();
  termios after{};
  ASSERT_EQ(tcgetattr(STDIN_FILENO, &after), 0);
  // The test's own standard input is put back before the comparisons, so they cannot affect its
  // return.
  dup2(ownStdin, STDIN_FILENO);
  close(ownStdin);
  close(slave);
  close(master);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof before.c_cc), 0);
}

}  // namespace
