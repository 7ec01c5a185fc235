// Windows' performance counter and its sleeps. The C library's
// clock_nanosleep on the monotonic clock fails at once there, which would
// skip every timed wait of the game.
#include <windows.h>

#include "host/os/os_clock.h"

namespace os {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;
constexpr uint64_t kNanosPerMilli = 1000000ull;

uint64_t CounterFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<uint64_t>(frequency.QuadPart);
}

}  // namespace

uint64_t MonotonicNanos() {
  static const uint64_t frequency = CounterFrequency();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  const uint64_t ticks = static_cast<uint64_t>(count.QuadPart);
  return ticks / frequency * kNanosPerSecond + ticks % frequency * kNanosPerSecond / frequency;
}

// Sleep wakes at a multiple of the system timer's period (1 ms while SDL
// runs), never before its time; the rest of a millisecond is slept whole.
void SleepUntilMonotonic(uint64_t deadlineNanos) {
  for (uint64_t now = MonotonicNanos(); now < deadlineNanos; now = MonotonicNanos()) {
    Sleep(static_cast<DWORD>((deadlineNanos - now + kNanosPerMilli - 1) / kNanosPerMilli));
  }
}

LocalClock LocalTimeOfDay() {
  SYSTEMTIME local;
  GetLocalTime(&local);
  LocalClock t;
  t.hours = local.wHour;
  t.minutes = local.wMinute;
  t.seconds = local.wSecond > 59 ? 59 : local.wSecond;
  t.hundredths = local.wMilliseconds / 10;
  return t;
}

}  // namespace os
