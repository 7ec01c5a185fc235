#include <gtest/gtest.h>

#include "host/os/os_clock.h"

namespace {

constexpr uint64_t kMillis = 1000000;

// A sleep that returns at once (as the C library's monotonic sleep does on
// Windows) would let the title run in a blink and every wait be skipped.
TEST(HostClock, ASleepLastsUntilItsDeadline) {
  for (const uint64_t length : {1 * kMillis, 15 * kMillis, 40 * kMillis}) {
    const uint64_t start = os::MonotonicNanos();
    os::SleepUntilMonotonic(start + length);
    EXPECT_GE(os::MonotonicNanos() - start, length) << length / kMillis << " ms";
  }
}

}  // namespace
