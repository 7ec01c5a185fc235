#include "platform/input_poll.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/compositor.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/power_switch.h"
#include "platform/video.h"

namespace platform {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;
constexpr uint64_t kFirstIdleWait = 1000000ull;  // 1 ms
// Input wakes a wait at once and the clock's second is never waited past, so
// a long wait only saves wake-ups while nothing happens.
constexpr uint64_t kLongestIdleWait = 250000000ull;
// After a wait, this many polls run without blocking so that one pass of the
// caller's loop (a few polls) completes before it sleeps again.
constexpr int kPollsAfterWake = 8;

struct PollPacing {
  InputQueue queue;
  uint64_t idleWait = kFirstIdleWait;
  int pollsBeforeWait = kPollsAfterWake;
  uint64_t lastPresent = 0;
  bool presentedOnce = false;
  bool buttonChangeUnseen = false;
  int pollsHolding = 0;
};

PollPacing g_pacing;

bool IsButtonChange(const InputEvent& e) {
  if (e.kind != InputKind::kButtonDown && e.kind != InputKind::kButtonUp) return false;
  const bool down = (MouseDriver().buttons >> e.button & 1) != 0;
  return down != (e.kind == InputKind::kButtonDown);
}

// A change of the buttons that no mouse reading has seen yet holds the next
// change back, so that a quick click applied by a keyboard or clock poll is
// still seen pressed by the loop's next button reading. The hold is given up
// after a few polls, for loops that never read the mouse.
bool HoldNextButtonChange() {
  if (!g_pacing.buttonChangeUnseen) return false;
  if (g_pacing.pollsHolding >= kButtonHoldBackPolls) return false;
  ++g_pacing.pollsHolding;
  return true;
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
    const InputEvent e = q.Front();
    if (IsButtonChange(e)) {
      if (HoldNextButtonChange()) return true;
      q.Pop();
      MouseDriverSetButton(e.button, e.kind == InputKind::kButtonDown);
      g_pacing.buttonChangeUnseen = true;
      g_pacing.pollsHolding = 0;
      return true;
    }
    q.Pop();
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

void PresentIfDue(uint64_t now) {
  if (!Video().dirty || Video().mode == kTextMode) return;
  if (g_pacing.presentedOnce && now - g_pacing.lastPresent < RefreshPeriod()) return;
  PresentNow();
}

}  // namespace

uint64_t RefreshPeriod() {
  return Video().mode == kMode640x200 ? kNanosPerSecond / 70 : kNanosPerSecond / 60;
}

void PresentNow() {
  Backend& b = CurrentBackend();
  if (Video().mode == kTextMode) {
    Video().dirty = false;
    return;
  }
  b.Present(ComposeFrame());
  Video().dirty = false;
  g_pacing.lastPresent = b.NowNanos();
  g_pacing.presentedOnce = true;
}

void PresentWhenDue() {
  PresentIfDue(CurrentBackend().NowNanos());
}

uint64_t PresentDueAt() {
  if (!Video().dirty || Video().mode == kTextMode) return 0;
  return g_pacing.lastPresent + RefreshPeriod();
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
  uint64_t wait = std::min(g_pacing.idleWait, NanosToNextSecondOfDay());
  if (const uint64_t due = PresentDueAt()) wait = std::min(wait, due > now ? due - now : 0);
  const bool woken = b.WaitEvents(g_pacing.queue, now + wait);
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

void ResetInputPoll() {
  g_pacing = PollPacing{};
}

}  // namespace platform
