// Where the playing screen's parts stand, as a function of the board size
// alone: a board of cells of 16 x 16 pixels centred on the 640 x 480 screen, under a
// 32-pixel status bar with the mine counter at its left and the clock at
// its right.
#pragma once

#include <cstdint>

// Viewport x of the four mine-counter digits; both counters draw at y = -26.
constexpr int kMinesDigitX[4] = {10, 25, 40, 55};
constexpr int kCounterDigitY = -26;

struct FieldGeometry {
  int16_t left;            // screen x of cell (0, 0)'s top-left pixel
  int16_t top;             // screen y of the same pixel
  int16_t right;           // 640 - left
  int16_t bottom;          // 502 - top
  int16_t width;           // 16 * columns
  int16_t height;          // 16 * rows
  int16_t clockDigitX[4];  // viewport x of the clock digits: width - 70, then 15 more each
};

constexpr FieldGeometry FieldGeometryFor(int columns, int rows) {
  FieldGeometry g{};
  g.left = static_cast<int16_t>(320 - 8 * columns);
  g.top = static_cast<int16_t>(251 - 8 * rows);
  g.right = static_cast<int16_t>(640 - g.left);
  g.bottom = static_cast<int16_t>(502 - g.top);
  g.width = static_cast<int16_t>(g.right - g.left);
  g.height = static_cast<int16_t>(g.bottom - g.top);
  for (int i = 0; i < 4; ++i) g.clockDigitX[i] = static_cast<int16_t>(g.width - 70 + 15 * i);
  return g;
}
