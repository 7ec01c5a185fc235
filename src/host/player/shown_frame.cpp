/*
 * Finds what a new frame changes by comparing it with a kept copy, then brings the copy up to
 * date, so the next comparison starts from this frame. A different size or an empty copy skips the
 * comparison and takes everything, which is why forgetting the frame makes the next one count as
 * whole.
 */
#include "host/player/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace platform {

ChangedRows TakeFrame(ShownFrame& shown, const ComposedFrame& frame) {
  const size_t rowBytes = static_cast<size_t>(frame.width) * 3;
  ChangedRows changed;
  if (frame.width != shown.width || frame.height != shown.height || shown.rgb.empty()) {
    shown.rgb.assign(frame.rgb, frame.rgb + rowBytes * frame.height);
    shown.width = frame.width;
    shown.height = frame.height;
    changed.whole = true;
    return changed;
  }
  // Clamping keeps the row offsets inside both buffers; a range that ends before it starts runs no
  // loop and reports no change.
  const int top = std::max(frame.firstChangedRow, 0);
  const int bottom = std::min(frame.lastChangedRow, frame.height - 1);
  for (int y = top; y <= bottom; ++y) {
    const uint8_t* now = frame.rgb + y * rowBytes;
    const uint8_t* was = shown.rgb.data() + y * rowBytes;
    if (std::memcmp(now, was, rowBytes) == 0) continue;
    if (changed.first < 0) changed.first = y;
    changed.last = y;
    // The row differs, so both scans stop within it: at its first and last
    // differing bytes, in the pixels that hold them.
    size_t first = 0, last = rowBytes - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    const int left = static_cast<int>(first / 3), right = static_cast<int>(last / 3);
    // A first column of -1 means none yet, so it must not enter the minimum.
    changed.firstColumn = changed.firstColumn < 0 ? left : std::min(changed.firstColumn, left);
    changed.lastColumn = std::max(changed.lastColumn, right);
  }
  // Equal rows between the first and last changed ones are copied too, which alters nothing.
  if (changed.first >= 0) {
    std::memcpy(shown.rgb.data() + changed.first * rowBytes, frame.rgb + changed.first * rowBytes,
                (changed.last - changed.first + 1) * rowBytes);
  }
  return changed;
}

void ForgetFrame(ShownFrame& shown) {
  shown.rgb.clear();
  shown.width = 0;
  shown.height = 0;
}

}  // namespace platform
