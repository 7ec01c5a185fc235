#include "bgi/text_raster.h"

#include <algorithm>

#include "bgi/line_walk.h"

namespace graphics {

namespace detail {
namespace {

void Set(TextMask& mask, int x, int y) {
  const int col = x - mask.left;
  const int row = y - mask.top;
  if (col < 0 || row < 0 || col >= mask.width || row >= mask.height) return;
  mask.bits[static_cast<size_t>(row * mask.width + col)] = 1;
}

// An 8-connected line with both ends: a closed outline drawn this way has no
// gap through which a 4-connected fill could leak.
void Line(TextMask& mask, int x0, int y0, int x1, int y1) {
  WalkLine(x0, y0, x1, y1, [&mask](int x, int y) { Set(mask, x, y); });
}

void DrawGlyph(const StrokeFont& font, const TextScale& scale, int penX, int topY, uint8_t code,
               TextMask& mask) {
  int lastX = 0, lastY = 0;
  for (uint32_t i = font.start[code]; i < font.start[code + 1]; ++i) {
    const FontPoint& p = font.points[i];
    const int x = penX + UnitsToPixelsX(p.x, scale);
    const int y = topY + UnitsToPixelsY(font.top - p.y, scale);
    if (p.draw != 0) {
      Line(mask, lastX, lastY, x, y);
    } else {
      Set(mask, x, y);  // a polyline of one point is a dot
    }
    lastX = x;
    lastY = y;
  }
}

}  // namespace

void RasteriseText(const StrokeFont& font, const TextScale& scale, int x, int y,
                   std::string_view text, int screenWidth, int screenHeight, TextMask& mask) {
  // Rows the ink can reach, one spare on each side for rounding.
  const int inkTop = y + UnitsToPixelsY(font.top - font.inkTop, scale) - 1;
  const int inkBottom = y + UnitsToPixelsY(font.top - font.inkBottom, scale) + 1;
  mask.left = 0;
  mask.top = std::max(inkTop, 0);
  mask.width = screenWidth;
  mask.height = std::max(0, std::min(inkBottom, screenHeight - 1) - mask.top + 1);
  mask.bits.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);
  if (mask.width <= 0 || mask.height <= 0) return;

  const int reachLeft = UnitsToPixelsX(font.inkLeft, scale) - 1;
  const int reachRight = UnitsToPixelsX(font.inkRight, scale) + 1;
  int penX = x;
  for (char c : text) {
    const uint8_t code = static_cast<uint8_t>(c);
    const int advance = CharWidth(font, scale, code);
    // Glyphs wholly off the screen are skipped, which also keeps a text far
    // off to one side from costing any line drawing.
    if (penX + advance + reachRight >= 0 && penX + reachLeft < screenWidth) {
      DrawGlyph(font, scale, penX, y, code, mask);
    }
    penX += advance;
  }
}

}  // namespace detail

}  // namespace graphics
