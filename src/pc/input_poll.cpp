#include "pc/input_poll.h"

#include <algorithm>

#include "pc/backend.h"
#include "pc/compositor.h"
#include "pc/keyboard_buffer.h"
#include "pc/mouse_driver.h"
#include "pc/power_switch.h"
#include "pc/video.h"

namespace platform {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;
// A refresh: input wakes a wait at once and a due present sets its own
// deadline, so a shorter first wait would only run the caller's loop again
// with nothing new (in the browser each of those wake-ups is a task).
constexpr uint64_t kFirstIdleWait = kNanosPerSecond / 60;
// Input wakes a wait at once and the clock's second is never waited past, so
// a long wait only saves wake-ups while nothing happens.
constexpr uint64_t kLongestIdleWait = 250000000ull;
// After a wait, this many polls run without blocking so that one pass of the
// caller's loop (a few polls) completes before it sleeps again.
constexpr int kPollsAfterWake = 8;
// A present due this close is made at once: waits end on whole milliseconds
// and a little late, so a present held back for less would cost a wake-up of
// its own, and each one drifting later would hold back the next input's
// present as well (a pointer moving at the refresh rate would wake the
// program twice per move).
constexpr uint64_t kPresentSlack = 2000000ull;  // 2 ms

struct PollPacing {
  InputQueue queue;
  uint64_t idleWait = kFirstIdleWait;
  int pollsBeforeWait = kPollsAfterWake;
  uint64_t lastPresent = 0;
  bool presentedOnce = false;
  bool inputSincePresent = false;       // input was applied after the last present
  bool lastPresentShowedInput = false;  // input was applied before the last present
  bool timeReadSinceWait = false;       // someone read the time of day since the last wait
  bool presentedSinceWait = false;      // the program drew something shown since the last wait
  bool buttonChangeUnseen = false;
  int pollsHolding = 0;
};

PollPacing g_pacing;

bool IsButtonChange(const InputEvent& e) {
  if (e.kind != InputKind::kButtonDown && e.kind != InputKind::kButtonUp) return false;
  const bool down = (MouseDriver().buttons >> e.button & 1) != 0;
  return down != (e.kind == InputKind::kButtonDown);
}

// A change of the buttons that no mouse reading has seen yet holds back
// everything queued after it, so that a quick click applied by a keyboard or
// clock poll is still seen pressed (or released) by the loop's next mouse
// reading, at the position of that change and not where the pointer went
// next. The hold is given up after kButtonHoldBackPolls polls, for loops that
// never read the mouse.
bool HoldBackAfterUnseenChange() {
  if (!g_pacing.buttonChangeUnseen) return false;
  if (g_pacing.pollsHolding >= kButtonHoldBackPolls) return false;
  ++g_pacing.pollsHolding;
  return true;
}

// Changes of other buttons the same way, stamped with the same moment as the
// one applied (two buttons pressed together, or let go together), join it as
// one change of the mask. A release and a press stay two changes, so that a
// click and the next one of another button are both seen, however late the
// program reads them.
void ApplySameMomentChanges(const InputEvent& first) {
  InputQueue& q = g_pacing.queue;
  uint8_t changed = static_cast<uint8_t>(1 << first.button);
  while (first.stampNanos != kNoStamp && !q.Empty()) {
    const InputEvent& e = q.Front();
    if (e.stampNanos != first.stampNanos || e.kind != first.kind || !IsButtonChange(e) ||
        (changed >> e.button & 1)) {
      return;
    }
    changed = static_cast<uint8_t>(changed | 1 << e.button);
    MouseDriverSetButton(e.button, e.kind == InputKind::kButtonDown);
    q.Pop();
  }
}

void ApplyEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputKind::kPointerMove:
      MouseDriverMoveTo(e.x, e.y);
      break;
    case InputKind::kPointerMoveModePixels: {
      double w = Video().width ? Video().width : 640;
      double h = Video().height ? Video().height : 480;
      MouseDriverMoveTo((e.x + 0.5) * 640.0 / w, (e.y + 0.5) * 480.0 / h);
      break;
    }
    case InputKind::kButtonDown:
    case InputKind::kButtonUp:
      break;  // a button already in that state
    case InputKind::kKey:
      KeyboardPut(e.code);
      break;
    case InputKind::kQuit:
      PowerOff();
      break;
  }
}

// Applies queued events up to and including the first change of the buttons.
// Returns whether input was applied or is being held back.
bool ApplyQueuedInput() {
  bool applied = false;
  InputQueue& q = g_pacing.queue;
  while (!q.Empty()) {
    if (HoldBackAfterUnseenChange()) return true;
    const InputEvent e = q.Front();
    q.Pop();
    g_pacing.inputSincePresent = true;
    if (IsButtonChange(e)) {
      MouseDriverSetButton(e.button, e.kind == InputKind::kButtonDown);
      ApplySameMomentChanges(e);
      g_pacing.buttonChangeUnseen = true;
      g_pacing.pollsHolding = 0;
      return true;
    }
    applied = true;
    ApplyEvent(e);
  }
  return applied;
}

uint64_t NanosToNextSecondOfDay() {
  TimeOfDay t = CurrentBackend().LocalTime();
  uint64_t hundredthsLeft = 100 - t.hundredths;
  return hundredthsLeft * (kNanosPerSecond / 100) + 1000000ull;
}

// Presents are spaced a refresh apart, except that the first one after input
// does not wait for a spacing begun by a present that no input asked for
// (the clock's change of second), so a click is shown at once.
bool SpacingApplies() {
  return g_pacing.presentedOnce &&
         !(g_pacing.inputSincePresent && !g_pacing.lastPresentShowedInput);
}

// When the next present may be made.
uint64_t NextPresentAt() {
  return SpacingApplies() ? g_pacing.lastPresent + RefreshPeriod() - kPresentSlack
                          : g_pacing.lastPresent;
}

void PresentIfDue(uint64_t now) {
  if (!Video().dirty || Video().mode == kTextMode) return;
  if (now < NextPresentAt()) return;
  PresentNow();
}

// Once nothing has happened for a while, a wait lasts until the next change
// of second while a clock may be on screen (the time of day was read since
// the last wait), and for input alone on a graphics screen that shows none.
// A program that drew since its last wait may be in the middle of a drawing
// that looks at the keyboard as it goes, not waiting for the player: that
// wait ends on time too, or the drawing would stop until the player acted.
uint64_t IdleWaitDeadline(uint64_t now) {
  const uint64_t toNextSecond = NanosToNextSecondOfDay();
  if (g_pacing.idleWait < kLongestIdleWait || Video().mode == kTextMode) {
    return now + std::min(g_pacing.idleWait, toNextSecond);
  }
  if (g_pacing.timeReadSinceWait) return now + toNextSecond;
  return g_pacing.presentedSinceWait ? now + kLongestIdleWait : kNoDeadline;
}

}  // namespace

uint64_t RefreshPeriod() {
  return Video().mode == kMode640x200 ? kNanosPerSecond / 70 : kNanosPerSecond / 60;
}

void PresentNow() {
  Backend& b = CurrentBackend();
  if (Video().mode == kTextMode) {
    MarkPresented();
    return;
  }
  b.Present(ComposeFrame());
  MarkPresented();
  g_pacing.lastPresent = b.NowNanos();
  g_pacing.presentedOnce = true;
  g_pacing.lastPresentShowedInput = g_pacing.inputSincePresent;
  g_pacing.inputSincePresent = false;
  g_pacing.presentedSinceWait = true;
}

void SleptOnTheTimer() {
  g_pacing.pollsBeforeWait = kPollsAfterWake;
}

void PresentWhenDue() {
  PresentIfDue(CurrentBackend().NowNanos());
}

uint64_t PresentDueAt() {
  if (!Video().dirty || Video().mode == kTextMode) return 0;
  return NextPresentAt();
}

void Poll() {
  Backend& b = CurrentBackend();
  const bool arrived = b.PollEvents(g_pacing.queue);
  uint64_t now = b.NowNanos();
  if (ApplyQueuedInput()) {
    g_pacing.idleWait = kFirstIdleWait;
    g_pacing.pollsBeforeWait = kPollsAfterWake;
    PresentIfDue(now);
    return;
  }
  // Something that brought no input yet (a key whose text an input method
  // sends a moment later) keeps the waits short, like input.
  if (arrived) g_pacing.idleWait = kFirstIdleWait;
  PresentIfDue(now);
  if (g_pacing.pollsBeforeWait > 0) {
    --g_pacing.pollsBeforeWait;
    return;
  }
  uint64_t deadline = IdleWaitDeadline(now);
  if (const uint64_t due = PresentDueAt()) deadline = std::min(deadline, std::max(due, now));
  g_pacing.timeReadSinceWait = false;
  g_pacing.presentedSinceWait = false;
  const bool woken = b.WaitEvents(g_pacing.queue, deadline);
  g_pacing.pollsBeforeWait = kPollsAfterWake;
  if (ApplyQueuedInput() || woken) {
    g_pacing.idleWait = kFirstIdleWait;
  } else {
    g_pacing.idleWait = std::min(g_pacing.idleWait * 2, kLongestIdleWait);
  }
  PresentIfDue(b.NowNanos());
}

void ButtonsObserved() {
  g_pacing.buttonChangeUnseen = false;
}

void TimeOfDayRead() {
  g_pacing.timeReadSinceWait = true;
}

void ResetInputPoll() {
  g_pacing = PollPacing{};
}

}  // namespace platform
