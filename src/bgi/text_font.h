// The stroked fonts as compiled-in data: every glyph is a list of polylines
// in the font's own units, x to the right of the pen position, y up from the
// baseline. The small font's polylines are pen strokes; the bold font's are
// closed outlines (each contour ends on its first point).
#pragma once

#include <cstdint>

namespace graphics::detail {

struct FontPoint {
  int16_t x;
  int16_t y;
  uint8_t draw;  // 0: the pen moves here and starts a new polyline; 1: a line to here
};

struct StrokeFont {
  int16_t top;            // units from the baseline up to the line that kTopText puts at y
  int16_t inkTop;         // highest ink of any glyph, units above the baseline
  int16_t inkBottom;      // lowest ink of any glyph (negative: below the baseline)
  int16_t inkLeft;        // leftmost ink relative to the pen position (may be negative)
  int16_t inkRight;       // rightmost ink beyond the advance, in units
  uint16_t advance[256];  // pen movement of each code page 437 code, in units
  uint32_t start[257];    // glyph c is points[start[c]] .. points[start[c + 1] - 1]
  const FontPoint* points;
};

extern const StrokeFont kSmallStrokeFont;
extern const StrokeFont kBoldStrokeFont;

}  // namespace graphics::detail
