// The mouse driver model and the mouse services, through the scripted machine.
#include "machine/mouse.h"

#include <gtest/gtest.h>

#include "machine/keyboard.h"
#include "machine/timing.h"
#include "platform/mouse_driver.h"
#include "platform/scripted/scripted_backend.h"
#include "platform/video.h"

namespace {

using platform::kLeft;
using platform::kMiddle;
using platform::kRight;
using platform::ScriptedMachine;

TEST(Mouse, ShowAndHideNestLikeTheDriverCounter) {
  ScriptedMachine m;
  MouseReset();
  EXPECT_EQ(MousePresent, 0xFF);
  EXPECT_FALSE(platform::PointerVisible()) << "hidden after reset";
  MouseShow();
  EXPECT_TRUE(platform::PointerVisible());
  MouseShow();  // a show at the visible level changes nothing
  MouseHide();
  EXPECT_FALSE(platform::PointerVisible()) << "one hide undoes the extra show";
  MouseHide();
  MouseShow();
  EXPECT_FALSE(platform::PointerVisible()) << "two hides need two shows";
  MouseShow();
  EXPECT_TRUE(platform::PointerVisible());
  platform::SetVideoMode(platform::kMode640x480);
  EXPECT_FALSE(platform::PointerVisible()) << "a mode change hides the pointer";
}

TEST(Mouse, NoPointingDeviceMeansNoDriver) {
  ScriptedMachine m;
  m->pointerAvailable = false;
  MouseReset();
  EXPECT_EQ(MousePresent, 0);
}

TEST(Mouse, ButtonMasksCombine) {
  ScriptedMachine m;
  m->Press(0, kLeft);
  m->Press(0, kRight);
  m->Release(10, kLeft);
  m->Release(10, kRight);
  m->Press(20, kMiddle);
  m->Press(30, kLeft);
  // Each change of the buttons is seen by a poll of its own, in order.
  const uint8_t expected[] = {1, 3, 2, 0, 4, 5};
  uint8_t last = 0;
  for (uint8_t mask : expected) {
    uint8_t seen = MouseButtons();
    while (seen == last) seen = MouseButtons();
    EXPECT_EQ(seen, mask);
    last = seen;
  }
}

TEST(Mouse, ReleasesAreCountedAndClearedWhenRead) {
  ScriptedMachine m;
  m->Click(0, 10, 10, kLeft);
  m->Click(5, 10, 10, kLeft);
  m->Click(5, 10, 10, kRight);
  m->Key(40, 'k');
  while (!KeyWaiting()) {
  }
  EXPECT_EQ(MouseReleases(0), 2);
  EXPECT_EQ(MouseReleases(0), 0);
  EXPECT_EQ(MouseReleases(1), 1);
  EXPECT_EQ(MouseReleases(2), 0);
}

// A quick click arrives as one batch of host events; the game's polls must
// still see the press, at the position of the press, and then the release.
TEST(Mouse, QuickClickIsSeenAsPressThenReleaseAtItsPosition) {
  ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x480);
  m->MoveTo(0, 5, 5);
  m->Click(10, 200, 120, kLeft);
  m->MoveTo(10, 400, 300);
  m->Key(10, 'z');
  int16_t x = 0, y = 0;
  while (MouseRead(x, y) == 0) {
  }
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 120);
  EXPECT_FALSE(KeyWaiting()) << "this poll sees the release; the key typed after it waits";
  EXPECT_EQ(MouseButtons(), 0);
  EXPECT_TRUE(KeyWaiting());
  MouseRead(x, y);
  EXPECT_EQ(x, 400);
  EXPECT_EQ(y, 300);
}

// A loop that polls the keyboard and the clock between its button readings
// (as the play-again wait does) still sees a quick click pressed, once.
TEST(Mouse, QuickClickIsNotLostBetweenOtherPolls) {
  for (int phase = 0; phase < 3; ++phase) {
    ScriptedMachine m;
    m->Click(5, 10, 10, kLeft);
    m->Key(200, 'k');
    for (int i = 0; i < phase; ++i) KeyWaiting();
    int pressedReadings = 0;
    uint8_t last = 0;
    while (!KeyWaiting()) {
      CurrentSecond();
      uint8_t b = MouseButtons();
      if (b == 1 && last == 0) ++pressedReadings;
      last = b;
    }
    EXPECT_EQ(pressedReadings, 1) << "phase " << phase;
    EXPECT_EQ(last, 0);
  }
}

// A loop that only reads keys is not held up by clicks it never looks at.
TEST(Mouse, KeysAfterAClickReachALoopThatNeverReadsTheMouse) {
  ScriptedMachine m;
  m->Click(0, 10, 10, kRight);
  m->Click(0, 10, 10, kLeft);
  m->Type(0, "ab");
  EXPECT_EQ(ReadKeyChar(), 'a');
  EXPECT_EQ(ReadKeyChar(), 'b');
  EXPECT_EQ(MouseReleases(0), 1);
  EXPECT_EQ(MouseReleases(1), 1);
}

TEST(Mouse, PositionIsInPixelsOfTheCurrentMode) {
  ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x480);
  m->MoveTo(0, 639, 479);
  int16_t x = 0, y = 0;
  MouseRead(x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  platform::SetVideoMode(platform::kMode640x200);
  MouseRead(x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 199) << "the same host position, in the lower mode's pixels";
  m->MoveTo(m->NowMs() + 1, 100, 116);
  while (MouseRead(x, y), y != 116) {
  }
  EXPECT_EQ(x, 100);
}

}  // namespace
