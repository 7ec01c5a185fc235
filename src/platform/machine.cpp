#include "platform/machine.h"

#include <algorithm>
#include <cstring>

#include "platform/bell.h"
#include "platform/console.h"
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
constexpr int kPollsHoldingAButtonChange = 16;

struct PollPacing {
  InputQueue queue;
  uint64_t idleWait = kFirstIdleWait;
  int pollsBeforeWait = kPollsAfterWake;
  uint64_t lastPresent = 0;
  bool presentedOnce = false;
  uint64_t presents = 0;
  bool buttonChangeUnseen = false;
  int pollsHolding = 0;
};

PollPacing g_pacing;
uint8_t g_rgb[kScreenWidth * kMaxScreenHeight * 3];

uint64_t RefreshPeriod() {
  return Video().mode == kMode640x200 ? kNanosPerSecond / 70 : kNanosPerSecond / 60;
}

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
  if (g_pacing.pollsHolding >= kPollsHoldingAButtonChange) return false;
  ++g_pacing.pollsHolding;
  return true;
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
  return applied;
}

void PresentIfDue(uint64_t now) {
  if (!Video().dirty || Video().mode == kTextMode) return;
  if (g_pacing.presentedOnce && now - g_pacing.lastPresent < RefreshPeriod()) return;
  PresentNow();
}

uint64_t NanosToNextSecondOfDay() {
  TimeOfDay t = CurrentBackend().LocalTime();
  uint64_t hundredthsLeft = 100 - t.hundredths;
  return hundredthsLeft * (kNanosPerSecond / 100) + 1000000ull;
}

}  // namespace

namespace {

// What the last composed frame was made of, so that only the rows whose
// colour indices changed (and the rows the pointer left or entered) are
// converted again: the clock's change of second costs a few rows, not a frame.
struct ComposeCache {
  bool valid = false;
  int height = 0;
  uint8_t lut[16][3] = {};
  uint8_t indices[kScreenWidth * kMaxScreenHeight] = {};
  int pointerTop = 0, pointerBottom = -1;  // rows the pointer covered
};
ComposeCache g_compose;

void ConvertRow(int y, const uint8_t (&lut)[16][3]) {
  const uint8_t* in = &Video().pixels[y * kScreenWidth];
  uint8_t* out = &g_rgb[y * kScreenWidth * 3];
  for (int x = 0; x < kScreenWidth; ++x) {
    const uint8_t* rgb = lut[in[x] & 15];
    out[3 * x] = rgb[0];
    out[3 * x + 1] = rgb[1];
    out[3 * x + 2] = rgb[2];
  }
  std::memcpy(&g_compose.indices[y * kScreenWidth], in, kScreenWidth);
}

void DrawPointer(int px, int py, const uint8_t (&lut)[16][3]) {
  const int height = Video().height;
  for (int row = 0; row < kPointerHeight; ++row) {
    for (int col = 0; col < kPointerWidth; ++col) {
      const char s = kPointerShape[row][col];
      const int x = px + col;
      const int y = py + row;
      if (s == ' ' || x >= kScreenWidth || y >= height) continue;
      const uint8_t* rgb = lut[s == '.' ? 15 : 0];
      uint8_t* out = &g_rgb[(y * kScreenWidth + x) * 3];
      out[0] = rgb[0];
      out[1] = rgb[1];
      out[2] = rgb[2];
    }
  }
}

}  // namespace

ComposedFrame ComposeFrame() {
  const VideoState& v = Video();
  uint8_t lut[16][3];
  for (int i = 0; i < 16; ++i) {
    for (int c = 0; c < 3; ++c) lut[i][c] = Expand6To8(v.dac[v.palette[i]][c]);
  }
  const bool whole = !g_compose.valid || g_compose.height != v.height ||
                     std::memcmp(lut, g_compose.lut, sizeof lut) != 0;
  const bool pointer = PointerVisible();
  const int pointerTop = pointer ? MouseModeY() : 0;
  const int pointerBottom = pointer ? pointerTop + kPointerHeight - 1 : -1;
  for (int y = 0; y < v.height; ++y) {
    const bool underPointer = (y >= g_compose.pointerTop && y <= g_compose.pointerBottom) ||
                              (y >= pointerTop && y <= pointerBottom);
    if (whole || underPointer ||
        std::memcmp(&v.pixels[y * kScreenWidth], &g_compose.indices[y * kScreenWidth],
                    kScreenWidth) != 0) {
      ConvertRow(y, lut);
    }
  }
  if (pointer) DrawPointer(MouseModeX(), pointerTop, lut);
  std::memcpy(g_compose.lut, lut, sizeof lut);
  g_compose.valid = true;
  g_compose.height = v.height;
  g_compose.pointerTop = pointerTop;
  g_compose.pointerBottom = pointerBottom;
  return ComposedFrame{kScreenWidth, v.height, g_rgb};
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
  ++g_pacing.presents;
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
  if (Video().dirty && Video().mode != kTextMode) {
    uint64_t due = g_pacing.lastPresent + RefreshPeriod();
    wait = std::min(wait, due > now ? due - now : 0);
  }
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

uint32_t TickCount() {
  unsigned __int128 n = CurrentBackend().NowNanos();
  return static_cast<uint32_t>(n * 1193182u / (65536ull * kNanosPerSecond));
}

void WaitTickChange() {
  Backend& b = CurrentBackend();
  PresentIfDue(b.NowNanos());
  unsigned __int128 ticks = TickCount();
  uint64_t next =
      static_cast<uint64_t>(((ticks + 1) * 65536ull * kNanosPerSecond + 1193181u) / 1193182u);
  // A drawing made too soon after the last present is shown once its refresh
  // comes, not a whole tick later.
  if (Video().dirty && Video().mode != kTextMode) {
    const uint64_t due = g_pacing.lastPresent + RefreshPeriod();
    if (due < next) {
      b.SleepUntil(due);
      PresentNow();
    }
  }
  b.SleepUntil(next);
}

void WaitRetrace() {
  Backend& b = CurrentBackend();
  if (Video().dirty) PresentNow();
  uint64_t period = RefreshPeriod();
  uint64_t now = b.NowNanos();
  b.SleepUntil((now / period + 1) * period);
}

TimeOfDay CurrentTimeOfDay() {
  return CurrentBackend().LocalTime();
}

void ResetMachine() {
  ResetVideo();
  ResetMouseDriverModel();
  ResetKeyboardBuffer();
  ResetConsole();
  ResetBellCount();
  g_pacing = PollPacing{};
  g_compose.valid = false;
}

uint64_t PresentCount() {
  return g_pacing.presents;
}

}  // namespace platform
