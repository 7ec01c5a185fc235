// Filled bars, outlined bars, lines and single pixels.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "bgi/line_walk.h"
#include "pc/video.h"

namespace graphics {

using detail::State;

namespace {

// Screen coordinates leave the int range only on absurd input; clamping keeps
// the arithmetic defined and such points still fall outside the screen.
int ToScreen(int origin, int v) {
  const int64_t sum = static_cast<int64_t>(origin) + v;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN / 4, INT32_MAX / 4));
}

int FillColour() {
  return State().fillPattern == kEmptyFill ? 0 : State().fillColour;
}

// A thick line is widened across its direction: vertically for mostly
// horizontal lines, horizontally for mostly vertical ones. Every step of the
// walk moves one pixel along the major axis, so no pixel is plotted twice and
// an XOR line drawn twice leaves the screen as it was.
void PlotLinePoint(int x, int y, bool mostlyHorizontal, int halfWidth) {
  const int colour = State().colour;
  const int mode = State().writeMode;
  if (mostlyHorizontal) {
    for (int d = -halfWidth; d <= halfWidth; ++d) detail::PlotScreen(x, y + d, colour, mode);
  } else {
    detail::PlotSpan(x - halfWidth, x + halfWidth, y, colour, mode);
  }
}

// Bresenham's walk between two screen points, both ends included.
void ScreenLine(int x1, int y1, int x2, int y2) {
  const bool mostlyHorizontal =
      std::llabs(static_cast<int64_t>(x2) - x1) >= std::llabs(static_cast<int64_t>(y2) - y1);
  const int halfWidth = State().lineThickness == kThickWidth ? 1 : 0;
  detail::WalkLine(x1, y1, x2, y2,
                   [&](int x, int y) { PlotLinePoint(x, y, mostlyHorizontal, halfWidth); });
}

void ViewportLine(int x1, int y1, int x2, int y2) {
  const int left = State().viewLeft, top = State().viewTop;
  ScreenLine(ToScreen(left, x1), ToScreen(top, y1), ToScreen(left, x2), ToScreen(top, y2));
}

}  // namespace

// Bars are always copied, whatever the write mode.
void Bar(int x1, int y1, int x2, int y2) {
  const int left = State().viewLeft, top = State().viewTop;
  int sx1 = ToScreen(left, x1), sx2 = ToScreen(left, x2);
  int sy1 = ToScreen(top, y1), sy2 = ToScreen(top, y2);
  if (sy1 > sy2) std::swap(sy1, sy2);
  sy1 = std::max(sy1, 0);
  sy2 = std::min(sy2, platform::Video().height - 1);
  const int colour = FillColour();
  for (int y = sy1; y <= sy2; ++y) detail::PlotSpan(sx1, sx2, y, colour, kCopyPut);
}

namespace {

// The outline of a rectangle in bands of the line thickness centred on its
// edges, square at the corners; every pixel is set once, so an XOR outline
// drawn twice leaves the screen as it was.
void ScreenOutline(int x1, int y1, int x2, int y2) {
  const int h = State().lineThickness == kThickWidth ? 1 : 0;
  const int colour = State().colour;
  const int mode = State().writeMode;
  const int height = std::max(platform::Video().height, 0);
  for (int y = std::max(y1 - h, 0); y <= std::min(y2 + h, height - 1); ++y) {
    const bool band = y <= y1 + h || y >= y2 - h || x1 + h + 1 > x2 - h - 1;
    if (band) {
      detail::PlotSpan(x1 - h, x2 + h, y, colour, mode);
    } else {
      detail::PlotSpan(x1 - h, x1 + h, y, colour, mode);
      detail::PlotSpan(x2 - h, x2 + h, y, colour, mode);
    }
  }
}

}  // namespace

// Depth draws the right face (and with top, the top face) receding up and to
// the right by the depth in both directions.
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  Bar(x1, y1, x2, y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int left = State().viewLeft, topEdge = State().viewTop;
  ScreenOutline(ToScreen(left, x1), ToScreen(topEdge, y1), ToScreen(left, x2),
                ToScreen(topEdge, y2));
  if (depth <= 0) return;
  ViewportLine(x2, y2, x2 + depth, y2 - depth);
  ViewportLine(x2 + depth, y2 - depth, x2 + depth, y1 - depth);
  if (!top) return;
  ViewportLine(x2, y1, x2 + depth, y1 - depth);
  ViewportLine(x2 + depth, y1 - depth, x1 + depth, y1 - depth);
  ViewportLine(x1 + depth, y1 - depth, x1, y1);
}

void Line(int x1, int y1, int x2, int y2) {
  ViewportLine(x1, y1, x2, y2);
}

void PutPixel(int x, int y, int colour) {
  detail::PlotScreen(ToScreen(State().viewLeft, x), ToScreen(State().viewTop, y), colour, kCopyPut);
}

}  // namespace graphics
