/*
 * Turns the framebuffer's colour indices into RGB, converting again only the rows that differ from
 * a cached copy of the last composition. ComposeFrame resolves the colours, tests and converts row
 * by row, and draws the pointer last. The RGB buffer and the cache are shared by all calls, so a
 * new composition overwrites the picture an earlier frame points to.
 */
#include "pc/compositor.h"

#include <cstring>

#include "pc/mouse_driver.h"

namespace platform {
namespace {

// What the last composed frame was made of, so that only the rows whose
// colour indices changed (and the rows the pointer left or entered) are
// converted again: the clock's change of second costs a few rows, not a frame.
struct ComposeCache {
  bool valid = false;
  int height = 0;
  PaletteRgb colours = {};
  uint8_t indices[kScreenWidth * kMaxScreenHeight] = {};
  int pointerTop = 0, pointerBottom = -1;  // rows the pointer covered
};
ComposeCache g_compose;
uint8_t g_rgb[kScreenWidth * kMaxScreenHeight * 3];

void ConvertRow(int y, const PaletteRgb& colours) {
  const uint8_t* in = &Video().pixels[y * kScreenWidth];
  IndicesToRgb(colours, in, kScreenWidth, &g_rgb[y * kScreenWidth * 3]);
  // The cache keeps the indices without the pointer, which is drawn into g_rgb alone, so comparing
  // indices cannot reveal that a pointer was there.
  std::memcpy(&g_compose.indices[y * kScreenWidth], in, kScreenWidth);
}

void DrawPointer(int px, int py, const PaletteRgb& colours) {
  const int height = Video().height;
  for (int row = 0; row < kPointerHeight; ++row) {
    for (int col = 0; col < kPointerWidth; ++col) {
      const char s = kPointerShape[row][col];
      const int x = px + col;
      const int y = py + row;
      // Only the right and bottom edges are clipped; px and py must not be negative.
      if (s == ' ' || x >= kScreenWidth || y >= height) continue;
      const uint8_t* rgb = colours.rgb[s == '.' ? 15 : 0];
      uint8_t* out = &g_rgb[(y * kScreenWidth + x) * 3];
      out[0] = rgb[0];
      out[1] = rgb[1];
      out[2] = rgb[2];
    }
  }
}

}  // namespace

PaletteRgb CurrentColours() {
  const VideoState& v = Video();
  PaletteRgb t;
  for (int i = 0; i < 16; ++i) {
    // Two lookups: the palette turns the colour index into a DAC entry, whose 6-bit components are
    // then widened to 8 bits.
    for (int c = 0; c < 3; ++c) t.rgb[i][c] = Expand6To8(v.dac[v.palette[i]][c]);
  }
  return t;
}

void IndicesToRgb(const PaletteRgb& colours, const uint8_t* indices, int count, uint8_t* rgb) {
  for (int x = 0; x < count; ++x) {
    const uint8_t* c = colours.rgb[indices[x] & 15];
    rgb[3 * x] = c[0];
    rgb[3 * x + 1] = c[1];
    rgb[3 * x + 2] = c[2];
  }
}

ComposedFrame ComposeFrame() {
  const VideoState& v = Video();
  const PaletteRgb colours = CurrentColours();
  // A palette or DAC change leaves the indices as they were, so the resolved colours are compared
  // as well.
  const bool whole = !g_compose.valid || g_compose.height != v.height ||
                     std::memcmp(&colours, &g_compose.colours, sizeof colours) != 0;
  const bool pointer = PointerVisible();
  const int pointerTop = pointer ? MouseModeY() : 0;
  const int pointerBottom = pointer ? pointerTop + kPointerHeight - 1 : -1;
  ComposedFrame frame{kScreenWidth, v.height, g_rgb};
  // Starts as an empty range, first past last; if no row is converted, it stays that way.
  frame.firstChangedRow = v.height;
  frame.lastChangedRow = -1;
  for (int y = 0; y < v.height; ++y) {
    // Rows the pointer covered are converted to erase it, and rows it covers now to give it a
    // fresh background. A hidden pointer has top 0 and bottom -1, which matches no row.
    const bool underPointer = (y >= g_compose.pointerTop && y <= g_compose.pointerBottom) ||
                              (y >= pointerTop && y <= pointerBottom);
    if (whole || underPointer ||
        std::memcmp(&v.pixels[y * kScreenWidth], &g_compose.indices[y * kScreenWidth],
                    kScreenWidth) != 0) {
      ConvertRow(y, colours);
      if (frame.firstChangedRow > y) frame.firstChangedRow = y;
      frame.lastChangedRow = y;
    }
  }
  if (pointer) DrawPointer(MouseModeX(), pointerTop, colours);
  g_compose.colours = colours;
  g_compose.valid = true;
  g_compose.height = v.height;
  g_compose.pointerTop = pointerTop;
  g_compose.pointerBottom = pointerBottom;
  return frame;
}

void ResetCompositor() {
  g_compose.valid = false;
}

}  // namespace platform
