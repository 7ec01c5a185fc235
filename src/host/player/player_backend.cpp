#include "host/player/player_backend.h"

#include <cstdint>
#include <cstdlib>

#include "host/os/os_clock.h"

namespace platform {

void PlayerBackend::Present(const ComposedFrame& frame) {
  if (!ScreenShown() || !frame.rgb || frame.width <= 0 || frame.height <= 0) return;
  // Most frames change a few lines (a cell, a digit): only those are drawn
  // and sent to the screen.
  const ChangedRows changed = TakeFrame(shown_, frame);
  if (changed.whole) {
    ShowWholeFrame();
  } else if (changed.first >= 0) {
    ShowFrameChange(changed);
  }
}

TimeOfDay PlayerBackend::LocalTime() {
  const os::LocalClock clock = os::LocalTimeOfDay();
  TimeOfDay t;
  t.hours = static_cast<uint8_t>(clock.hours);
  t.minutes = static_cast<uint8_t>(clock.minutes);
  t.seconds = static_cast<uint8_t>(clock.seconds);
  t.hundredths = static_cast<uint8_t>(clock.hundredths);
  return t;
}

bool PlayerBackend::CanAllocate(size_t bytes) {
  // Through a volatile pointer, so the compiler cannot drop the pair.
  void* volatile block = std::malloc(bytes);
  const bool ok = block != nullptr;
  std::free(block);
  return ok;
}

}  // namespace platform
