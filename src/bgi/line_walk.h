// Bresenham's walk from one pixel to another, shared by lines on the screen
// and the strokes of text.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace graphics::detail {

// Calls visit(x, y) for every pixel of the 8-connected line from (x1, y1) to
// (x2, y2), both ends included, in order from the first. Each step moves one
// pixel along the longer axis, so no pixel is visited twice.
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit&& visit) {
  const int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
  const int64_t dy = -std::llabs(static_cast<int64_t>(y2) - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int64_t error = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    visit(x, y);
    if (x == x2 && y == y2) return;
    const int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

}  // namespace graphics::detail
