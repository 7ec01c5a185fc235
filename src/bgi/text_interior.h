// The inside of an outline glyph as it lands on the pixels: one point in each
// separate closed part, from which a 4-connected flood fill bounded by the
// outline colour fills that part. Used to check the bold font's outlines (by
// its tests and the specimen sheet); the title's seeds are each edition's own.
#pragma once

#include <cstdint>
#include <vector>

#include "bgi/text_metrics.h"

namespace graphics::detail {

struct InteriorRegion {
  int seedX, seedY;  // screen pixel inside the region, off the outline
  int pixels;        // how many pixels lie inside
  int top, bottom;   // rows the region spans
};

// The closed parts of glyph `code` drawn with its pen at screen (x, y), y the
// text's top line, in a screen of the given size: every pixel whose centre
// lies inside the outline (even-odd) and off the drawn outline, grouped into
// 4-connected regions, largest first.
std::vector<InteriorRegion> GlyphInterior(const StrokeFont& font, const TextScale& scale, int x,
                                          int y, uint8_t code, int screenWidth, int screenHeight);

// Whether the centre of screen pixel (px, py) lies inside the glyph's
// outline by the even-odd rule, with the vertices on their drawn pixels.
bool InsideGlyph(const StrokeFont& font, const TextScale& scale, int x, int y, uint8_t code, int px,
                 int py);

}  // namespace graphics::detail
