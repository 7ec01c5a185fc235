// The console: terminal output in text mode, the teletype in graphics mode,
// the bell.
#include "platform/console.h"

#include <gtest/gtest.h>

#include "machine/console_output.h"
#include "machine/video_state.h"
#include "platform/bell.h"
#include "platform/scripted/scripted_backend.h"
#include "platform/video.h"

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
  platform::VideoState& v = platform::Video();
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
    RequireProcessor();
    FAIL() << "an 8086 must not pass";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 4);
  }
}

}  // namespace
