// Input as the backends deliver it, queued in arrival order and applied to
// the mouse and keyboard models by the poll (input_poll.h).
#pragma once

#include <cstdint>

namespace platform {

enum class InputKind : uint8_t {
  kPointerMove,            // x, y in picture units (640 x 480 for the whole picture)
  kPointerMoveModePixels,  // x, y in pixels of the mode current when applied
  kButtonDown,             // button 0 left, 1 right, 2 middle
  kButtonUp,
  kKey,   // one keystroke: code page 437 code, 0 for an extended key
  kQuit,  // the window was closed: the machine is switched off
};

constexpr uint64_t kNoStamp = UINT64_MAX;

struct InputEvent {
  InputKind kind = InputKind::kKey;
  uint8_t button = 0;
  uint8_t code = 0;
  double x = 0;
  double y = 0;
  // The moment the host stamped the event (nanoseconds on the backend's own
  // clock); kNoStamp when it gave none. Button changes of one moment go
  // together.
  uint64_t stampNanos = kNoStamp;
};

// A bounded FIFO: input is never silently lost. When it is full the backend
// stops reading its own queue (the host keeps the rest) until there is room.
constexpr int kInputQueueCapacity = 256;

struct InputQueue {
  InputEvent events[kInputQueueCapacity];
  int head = 0;
  int count = 0;

  bool Full() const { return count == kInputQueueCapacity; }
  bool Empty() const { return count == 0; }
  bool Push(const InputEvent& e) {
    if (Full()) return false;
    events[(head + count) % kInputQueueCapacity] = e;
    ++count;
    return true;
  }
  const InputEvent& Front() const { return events[head]; }
  void Pop() {
    head = (head + 1) % kInputQueueCapacity;
    --count;
  }
};

}  // namespace platform
