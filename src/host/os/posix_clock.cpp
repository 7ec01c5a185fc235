/*
 * Reads the monotonic clock as one nanosecond count, sleeps until a deadline on that same count,
 * and splits the wall clock into local time.
 */
#include <time.h>

#include <algorithm>
#include <cerrno>

#include "host/os/os_clock.h"

namespace os {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;

}  // namespace

uint64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * kNanosPerSecond + static_cast<uint64_t>(ts.tv_nsec);
}

void SleepUntilMonotonic(uint64_t deadlineNanos) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(deadlineNanos / kNanosPerSecond);
  ts.tv_nsec = static_cast<long>(deadlineNanos % kNanosPerSecond);
  // The deadline is absolute, so a sleep cut short by a signal resumes without growing longer.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

LocalClock LocalTimeOfDay() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  LocalClock t;
  t.hours = local.tm_hour;
  t.minutes = local.tm_min;
  t.seconds = std::min(local.tm_sec, 59);
  // At most 999999999 / 10000000 = 99.
  t.hundredths = static_cast<int>(ts.tv_nsec / 10000000);
  return t;
}

}  // namespace os
