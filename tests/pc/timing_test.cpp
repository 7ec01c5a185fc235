// Timer tick, retrace and time of day on the scripted machine's virtual clock.
#include "pc/services/timing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "host/scripted/scripted_backend.h"
#include "pc/input_event.h"
#include "pc/input_poll.h"
#include "pc/machine.h"
#include "pc/mouse_driver.h"
#include "pc/services/keyboard.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

using platform::ScriptedMachine;

constexpr double kTickMs = 65536.0 * 1000.0 / 1193182.0;  // about 54.9 ms

TEST(Timing, TwoTickWaitsLastBetweenOneAndTwoTicks) {
  for (double startMs : {0.0, 10.0, kTickMs - 0.5, kTickMs + 0.1, 1000.0}) {
    ScriptedMachine m;
    m->SleepUntil(static_cast<uint64_t>(startMs * 1e6));
    uint32_t before = platform::TickCount();
    WaitTick();
    WaitTick();
    double waited = m->NowMs() - startMs;
    EXPECT_GT(waited, kTickMs - 0.01) << "start " << startMs;
    EXPECT_LE(waited, 2 * kTickMs + 0.01) << "start " << startMs;
    EXPECT_EQ(platform::TickCount(), before + 2);
  }
}

TEST(Timing, TickRateIsTheTimerRate) {
  ScriptedMachine m;
  m->SleepUntil(10ull * 1000000000ull);
  EXPECT_EQ(platform::TickCount(), 182u) << "1193182 / 65536 ticks a second";
}

TEST(Timing, RetraceComesAtTheModesRefreshRate) {
  const struct {
    int mode;
    int perSecond;
  } cases[] = {{platform::kMode640x200, 70}, {platform::kMode640x480, 60}};
  for (const auto& c : cases) {
    ScriptedMachine m;
    platform::SetVideoMode(c.mode);
    for (int i = 0; i < c.perSecond; ++i) WaitRetrace();
    EXPECT_NEAR(m->NowMs(), 1000.0, 1000.0 / c.perSecond) << "mode " << c.mode;
  }
}

TEST(Timing, CurrentSecondFollowsTheTimeOfDay) {
  ScriptedMachine m;
  m->SetStartTime(23, 59, 58, 99);
  m->Key(3000, 'x');  // keeps the script alive for three virtual seconds
  EXPECT_EQ(CurrentSecond(), 58);
  while (CurrentSecond() == 58) {
  }
  ClockTime t = CurrentTime();
  EXPECT_EQ(t.seconds, 59);
  EXPECT_LE(t.hundredths, 1);
  while (CurrentSecond() == 59) {
  }
  t = CurrentTime();
  EXPECT_EQ(t.hours, 0) << "past midnight";
  EXPECT_EQ(t.seconds, 0);
}

// Records when each frame was shown.
struct PresentClock : platform::ScriptedBackend {
  std::vector<double> shownAtMs;
  void Present(const platform::ComposedFrame& frame) override {
    shownAtMs.push_back(NowMs());
    ScriptedBackend::Present(frame);
  }
};

// A drawing made just after a present shows at the next refresh, also when
// the program then waits for ticks (the title's scroll, a chord's let-go).
TEST(Timing, DrawingBeforeATickWaitShowsAtTheNextRefresh) {
  for (int mode : {platform::kMode640x200, platform::kMode640x480}) {
    PresentClock clock;
    platform::ResetMachine();
    platform::SetBackend(&clock);
    platform::SetVideoMode(mode);
    clock.SleepUntil(3000000);  // 3 ms: the next tick is about 52 ms away
    platform::PresentNow();
    platform::VideoForTests().pixels[0] = 14;
    platform::MarkDirty();
    WaitTick();
    WaitTick();
    const double refreshMs = 1000.0 / (mode == platform::kMode640x200 ? 70 : 60);
    ASSERT_EQ(clock.shownAtMs.size(), 2u) << "mode " << mode;
    EXPECT_LE(clock.shownAtMs[1], 3.0 + refreshMs + 0.01) << "mode " << mode;
    EXPECT_GT(clock.NowMs(), kTickMs) << "the waits still last until their ticks";
    platform::SetBackend(nullptr);
  }
}

// Records every wait for input, each running to its deadline unless
// something is made to arrive.
struct WaitRecorder : platform::ScriptedBackend {
  struct Wait {
    double startMs, lengthMs;
  };
  static constexpr double kForInputAlone = -1;
  std::vector<Wait> waits;
  bool arriveAtNextPoll = false;
  bool arriveInNextWait = false;
  bool PollEvents(platform::InputQueue& q) override {
    const bool got = ScriptedBackend::PollEvents(q);
    return std::exchange(arriveAtNextPoll, false) || got;
  }
  bool WaitEvents(platform::InputQueue& q, uint64_t deadlineNanos) override {
    if (deadlineNanos == platform::kNoDeadline) {
      // Input alone ends it: here nothing comes for a second.
      waits.push_back({NowMs(), kForInputAlone});
      SleepUntil(NowNanos() + 1000000000ull);
      return ScriptedBackend::WaitEvents(q, deadlineNanos);
    }
    waits.push_back({NowMs(), static_cast<double>(deadlineNanos - NowNanos()) / 1e6});
    if (std::exchange(arriveInNextWait, false)) return true;
    // A wait may end just after the second changes (within a hundredth and
    // a millisecond), never later.
    constexpr uint64_t kLateness = 11000000;
    const int second = LocalTime().seconds;  // not a reading of the game's
    if (deadlineNanos > NowNanos() + kLateness) SleepUntil(deadlineNanos - kLateness);
    if (LocalTime().seconds != second) ++waitsPastASecond;
    SleepUntil(deadlineNanos);
    return ScriptedBackend::WaitEvents(q, deadlineNanos);
  }
  int waitsPastASecond = 0;
};

// While nothing happens the waits double up to a quarter of a second and
// never run past a change of second; anything arriving, even an event that
// brings no input yet, brings them back to one refresh.
TEST(Timing, IdleWaitsGrowToAQuarterSecondAndShrinkWhenAnythingArrives) {
  for (bool inWait : {false, true}) {
    WaitRecorder r;
    r.endGraceNanos = 60000000000ull;
    platform::ResetMachine();
    platform::SetBackend(&r);
    r.SetStartTime(10, 0, 0, 50);  // the seconds change at 500 ms, 1500 ms, ...
    while (r.NowMs() < 5000) platform::Poll();
    EXPECT_EQ(r.waitsPastASecond, 0);
    double longest = 0;
    for (const WaitRecorder::Wait& w : r.waits) longest = std::max(longest, w.lengthMs);
    EXPECT_DOUBLE_EQ(longest, 250.0);
    EXPECT_GE(r.waits.back().lengthMs, 100.0) << "still waiting long while nothing happens";
    (inWait ? r.arriveInNextWait : r.arriveAtNextPoll) = true;
    const size_t firstAfter = r.waits.size() + (inWait ? 1 : 0);
    while (r.waits.size() <= firstAfter) platform::Poll();
    EXPECT_NEAR(r.waits[firstAfter].lengthMs, 1000.0 / 60, 0.001)
        << (inWait ? "woken from a wait" : "seen by a poll");
    platform::SetBackend(nullptr);
  }
}

// On a graphics screen that shows no clock (the menu, a game before its
// first click) the idle waits grow as ever and then wait for input alone;
// while the time of day is read, they grow to last until its next second,
// and never past it.
TEST(Timing, IdleWaitsWaitForInputAloneWhileNobodyReadsTheTime) {
  for (bool clock : {false, true}) {
    WaitRecorder r;
    r.endGraceNanos = 60000000000ull;
    platform::ResetMachine();
    platform::SetBackend(&r);
    r.SetStartTime(10, 0, 0, 50);
    platform::SetVideoMode(platform::kMode640x480);
    while (r.NowMs() < 8000) {
      platform::Poll();
      if (clock) platform::CurrentTimeOfDay();
    }
    int forInputAlone = 0;
    double longest = 0;
    for (const WaitRecorder::Wait& w : r.waits) {
      forInputAlone += w.lengthMs == r.kForInputAlone;
      longest = std::max(longest, w.lengthMs);
    }
    EXPECT_EQ(r.waitsPastASecond, 0) << "clock " << clock;
    if (clock) {
      EXPECT_EQ(forInputAlone, 0);
      EXPECT_GT(longest, 900.0) << "a wait lasts until the clock's next second";
    } else {
      EXPECT_GE(forInputAlone, 5);
      EXPECT_EQ(r.waits.back().lengthMs, r.kForInputAlone);
    }
    platform::SetBackend(nullptr);
  }
}

// Something drawn and shown once the waits have come to wait for input
// alone: the next wait still ends on time, for the program may be in the
// middle of a drawing that looks at the keyboard as it goes; once a wait has
// passed with nothing shown, they wait for input alone again.
TEST(Timing, AWaitAfterSomethingWasShownEndsOnTime) {
  WaitRecorder r;
  r.endGraceNanos = 60000000000ull;
  platform::ResetMachine();
  platform::SetBackend(&r);
  platform::SetVideoMode(platform::kMode640x480);
  while (r.waits.empty() || r.waits.back().lengthMs != r.kForInputAlone) platform::Poll();
  platform::MarkDirty();
  const uint64_t before = r.Presents();
  const size_t firstAfter = r.waits.size();
  while (r.waits.size() < firstAfter + 2) platform::Poll();
  EXPECT_EQ(r.Presents(), before + 1);
  EXPECT_NE(r.waits[firstAfter].lengthMs, r.kForInputAlone) << "the wait after the present";
  EXPECT_LE(r.waits[firstAfter].lengthMs, 250.0);
  EXPECT_EQ(r.waits[firstAfter + 1].lengthMs, r.kForInputAlone) << "the one after it";
  platform::SetBackend(nullptr);
}

// A click shown at once, even just after the clock's present: presents keep
// a refresh apart only from a present that input caused.
TEST(Timing, TheFirstPresentAfterInputDoesNotWaitForTheClocksRefresh) {
  platform::ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x480);
  const double refreshMs = 1000.0 / 60;
  m->Key(100, 'a');
  m->Key(103, 'b');
  m->Key(300, 'c');
  while (m->NowMs() < 96) platform::Poll();
  platform::MarkDirty();  // the clock's change of second
  platform::Poll();
  const uint64_t clockPresent = m->Presents();
  ASSERT_GT(clockPresent, 0u);
  const double clockShownMs = m->NowMs();
  double shownMs[2] = {};
  for (int key = 0; key < 2; ++key) {
    ReadKeyChar();
    platform::MarkDirty();  // the game's answer to the key
    const uint64_t before = m->Presents();
    while (m->Presents() == before) platform::Poll();
    shownMs[key] = m->NowMs();
  }
  EXPECT_LE(shownMs[0], 100 + 2.0)
      << "shown at once, though the clock was shown at " << clockShownMs;
  EXPECT_GE(shownMs[1], shownMs[0] + refreshMs - 2.001) << "the next a refresh later, less 2 ms";
  EXPECT_LE(shownMs[1], shownMs[0] + refreshMs + 2.0);
}

// A pointer moving about as often as the screen refreshes (a browser's
// timer: 16 or 17 ms apart) over a loop that reads it: each wait lasts until
// the next move, and each move is shown when it comes.
struct MovingPointer : platform::ScriptedBackend {
  std::vector<double> moveAtMs;
  size_t nextMove = 0;
  int wakes = 0;
  std::vector<double> shownAtMs;
  bool DeliverMoves(platform::InputQueue& q) {
    bool any = false;
    for (; nextMove < moveAtMs.size() && moveAtMs[nextMove] <= NowMs(); ++nextMove, any = true) {
      platform::InputEvent e;
      e.kind = platform::InputKind::kPointerMove;
      e.x = 100 + 3 * static_cast<double>(nextMove % 50);
      e.y = 200;
      q.Push(e);
    }
    return any;
  }
  bool PollEvents(platform::InputQueue& q) override {
    const bool got = ScriptedBackend::PollEvents(q);
    return DeliverMoves(q) || got;
  }
  bool WaitEvents(platform::InputQueue& q, uint64_t deadlineNanos) override {
    ++wakes;
    uint64_t until = deadlineNanos;
    if (nextMove < moveAtMs.size()) {
      until = std::min(until, static_cast<uint64_t>(moveAtMs[nextMove] * 1e6));
    }
    // A wait ends on the millisecond after its deadline, as a page's timer does.
    SleepUntil(until == deadlineNanos ? (until / 1000000 + 1) * 1000000 : until);
    return DeliverMoves(q);
  }
  void Present(const platform::ComposedFrame& frame) override {
    shownAtMs.push_back(NowMs());
    ScriptedBackend::Present(frame);
  }
};

TEST(Timing, APointerMovingAtTheRefreshRateWakesTheLoopOncePerMoveAndIsShownAtOnce) {
  MovingPointer p;
  p.pollStepNanos = 10000;  // 10 us per poll
  p.endGraceNanos = 60000000000ull;
  const double gapsMs[] = {16, 17, 17, 16, 17};
  double at = 100;
  for (int i = 0; i < 120; ++i) p.moveAtMs.push_back(at += gapsMs[i % 5]);
  platform::ResetMachine();
  platform::SetBackend(&p);
  platform::SetVideoMode(platform::kMode640x480);
  platform::MouseDriverSetInstalled(true);
  platform::MouseDriverResetCall();
  platform::MouseDriverShow();
  platform::Poll();  // the new mode's picture
  const int wakesBefore = p.wakes;
  const size_t presentsBefore = p.shownAtMs.size();
  while (p.nextMove < p.moveAtMs.size()) platform::Poll();
  const int moves = static_cast<int>(p.moveAtMs.size());
  EXPECT_LE(p.wakes - wakesBefore, moves + moves / 10) << "wake-ups for " << moves << " moves";
  EXPECT_EQ(p.shownAtMs.size() - presentsBefore, p.moveAtMs.size()) << "a present per move";
  for (double moveMs : p.moveAtMs) {
    const bool shown =
        std::any_of(p.shownAtMs.begin() + presentsBefore, p.shownAtMs.end(),
                    [moveMs](double ms) { return ms >= moveMs && ms <= moveMs + 0.5; });
    EXPECT_TRUE(shown) << "the move at " << moveMs << " ms not shown at once "
                       << p.shownAtMs[presentsBefore] << " " << p.shownAtMs[presentsBefore + 1]
                       << " " << p.shownAtMs.size() << " " << presentsBefore;
  }
  platform::SetBackend(nullptr);
}

}  // namespace
