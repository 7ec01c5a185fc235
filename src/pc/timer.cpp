#include "pc/timer.h"

#include "pc/input_poll.h"
#include "pc/video.h"

namespace platform {
namespace {
constexpr uint64_t kNanosPerSecond = 1000000000ull;
}

uint32_t TickCount() {
  unsigned __int128 n = CurrentBackend().NowNanos();
  return static_cast<uint32_t>(n * 1193182u / (65536ull * kNanosPerSecond));
}

void WaitTickChange() {
  Backend& b = CurrentBackend();
  PresentWhenDue();
  unsigned __int128 ticks = TickCount();
  uint64_t next =
      static_cast<uint64_t>(((ticks + 1) * 65536ull * kNanosPerSecond + 1193181u) / 1193182u);
  // A drawing made too soon after the last present is shown once its refresh
  // comes, not a whole tick later.
  const uint64_t due = PresentDueAt();
  if (due != 0 && due < next) {
    b.SleepUntil(due);
    PresentNow();
  }
  b.SleepUntil(next);
  SleptOnTheTimer();
}

void PresentAndWaitForRetrace() {
  Backend& b = CurrentBackend();
  if (Video().dirty) PresentNow();
  uint64_t period = RefreshPeriod();
  uint64_t now = b.NowNanos();
  b.SleepUntil((now / period + 1) * period);
  SleptOnTheTimer();
}

TimeOfDay CurrentTimeOfDay() {
  TimeOfDayRead();
  return CurrentBackend().LocalTime();
}

}  // namespace platform
