// The library's settings record and the pixel and span plots every drawing
// path ends in.
#include "bgi/graphics_state.h"

#include <algorithm>
#include <cstring>

#include "bgi/graphics.h"
#include "pc/video.h"

namespace graphics {

namespace detail {
namespace {

GraphicsState g_state;
SetupRecord g_setup;

// Checks nothing: callers confirm the row is on the screen first.
uint8_t* PixelRow(int y) {
  return platform::FramebufferRow(y);
}

}  // namespace

GraphicsState& State() {
  return g_state;
}
SetupRecord& Setup() {
  return g_setup;
}

// With a width or height of 0 no pixel passes.
bool OnScreen(int x, int y) {
  const platform::VideoState& video = platform::Video();
  return x >= 0 && y >= 0 && x < video.width && y < video.height;
}

void PlotScreen(int x, int y, int colour, int writeMode) {
  if (!OnScreen(x, y)) return;
  uint8_t& pixel = PixelRow(y)[x];
  const uint8_t value = static_cast<uint8_t>(colour & 15);
  // XOR with the same colour undoes itself: 5 with 15 gives 10, and 10 with 15 gives 5 again.
  pixel = writeMode == kXorPut ? static_cast<uint8_t>(pixel ^ value) : value;
  platform::MarkDirty();
}

void PlotSpan(int x1, int x2, int y, int colour, int writeMode) {
  const platform::VideoState& video = platform::Video();
  if (y < 0 || y >= video.height) return;
  if (x1 > x2) std::swap(x1, x2);
  const int left = std::max(x1, 0);
  const int right = std::min(x2, video.width - 1);
  // On a 640-pixel row, a span 650 to 700 is cut to left 650, right 639. Without this return the
  // memset length would wrap to a huge size.
  if (left > right) return;
  uint8_t* row = PixelRow(y);
  const uint8_t value = static_cast<uint8_t>(colour & 15);
  if (writeMode == kXorPut) {
    for (int x = left; x <= right; ++x) row[x] ^= value;
  } else {
    std::memset(row + left, value, static_cast<size_t>(right - left + 1));
  }
  platform::MarkDirty();
}

// Call it after the video mode is set, since the viewport comes from the current size. Without a
// width the default 639 and 479 stay.
void ResetSettings() {
  const platform::VideoState& video = platform::Video();
  g_state = GraphicsState{};
  if (video.width > 0) {
    g_state.viewRight = video.width - 1;
    g_state.viewBottom = video.height - 1;
  }
}

}  // namespace detail

// Also clears the window title, which ResetSettings() keeps; the video mode is untouched.
void ResetGraphicsState() {
  detail::State() = detail::GraphicsState{};
  detail::Setup() = detail::SetupRecord{};
}

}  // namespace graphics
