// The mouse driver model and the mouse services, through the scripted machine.
#include "pc/services/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/scripted/scripted_backend.h"
#include "pc/input_poll.h"
#include "pc/mouse_driver.h"
#include "pc/services/keyboard.h"
#include "pc/services/timing.h"
#include "pc/video.h"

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

// Each change of the buttons is seen by a poll of its own, in order; presses
// (or releases) of different buttons at the same moment are one change of
// the mask, while a press and a release at the same moment stay two, of one
// button or of two.
TEST(Mouse, ButtonMasksCombine) {
  struct Change {
    double at;
    bool press;
    platform::MouseButton button;
  };
  const struct {
    const char* name;
    std::vector<Change> script;
    std::vector<uint8_t> masks;
  } cases[] = {
      {"one at a time",
       {{0, true, kLeft},
        {1, true, kRight},
        {10, false, kLeft},
        {11, false, kRight},
        {20, true, kMiddle},
        {30, true, kLeft}},
       {1, 3, 2, 0, 4, 5}},
      {"together",
       {{0, true, kLeft},
        {0, true, kRight},
        {10, false, kLeft},
        {10, false, kRight},
        {20, true, kMiddle},
        {20, true, kLeft},
        {30, false, kMiddle},
        {35, false, kLeft},
        {40, true, kRight},
        {40, false, kRight}},
       {3, 0, 5, 1, 0, 2, 0}},
      {"a release and another button's press at one moment",
       {{0, true, kLeft}, {10, false, kLeft}, {10, true, kRight}, {20, false, kRight}},
       {1, 0, 2, 0}},
  };
  for (const auto& c : cases) {
    ScriptedMachine m;
    for (const Change& k : c.script) {
      k.press ? m->Press(k.at, k.button) : m->Release(k.at, k.button);
    }
    std::vector<uint8_t> seen;
    try {
      uint8_t last = 0;
      for (;;) {
        const uint8_t mask = MouseButtons();
        if (mask != last) seen.push_back(mask);
        last = mask;
      }
    } catch (const platform::ScriptEnded&) {
    }
    EXPECT_EQ(seen, c.masks) << c.name;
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

// The pointer tracking's loop: a clock reading, then a mouse reading. A
// release that the clock's poll applies is read with the position of that
// release, even when the pointer moved on at once (or typed, or clicked
// again) before the game looked.
TEST(Mouse, AReleaseAppliedByAClockPollIsReadAtItsPosition) {
  for (double after : {0.0, 0.3}) {
    ScriptedMachine m;
    platform::SetVideoMode(platform::kMode640x480);
    m->Click(10, 200, 120, kRight);
    m->MoveTo(10 + after, 400, 300);
    m->Key(10 + after, 'z');
    m->Click(10 + after, 500, 400, kLeft);
    while (MouseButtons() == 0) {
    }
    int16_t x = 0, y = 0;
    uint8_t mask;
    do {
      CurrentSecond();
      mask = MouseRead(x, y);
    } while (mask != 0);
    EXPECT_EQ(x, 200) << after;
    EXPECT_EQ(y, 120) << after;
    EXPECT_EQ(MouseReleases(1), 1) << after;
  }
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

// A burst of clicks that no mouse reading looks at holds a loop that reads
// only keys for a bounded number of polls per change, never for good: the
// key typed after the burst arrives, and every release is counted.
TEST(Mouse, AKeyTypedAfterABurstOfClicksReachesALoopThatReadsOnlyKeys) {
  ScriptedMachine m;
  for (int i = 0; i < 50; ++i) m->Click(10 + i * 0.1, 10 * i, 100, kRight);
  m->Key(20, 'k');
  EXPECT_EQ(ReadKeyChar(), 'k');
  const double mostPolls = 100.0 * (platform::kButtonHoldBackPolls + 1);
  EXPECT_LT(m->NowMs(), 20 + mostPolls * m->pollStepNanos / 1e6);
  EXPECT_EQ(MouseReleases(1), 50);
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
