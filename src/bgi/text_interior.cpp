/*
 * Finds the enclosed areas of an outline glyph at pixel level and picks a fill seed for each. The
 * glyph is rasterised to a mask and its contours are placed with the same rounding, so the
 * even-odd test and the drawn outline agree. Pixels that are inside but not inked are then
 * gathered into regions by a stack-based flood. Nothing is drawn on the screen, and no state is
 * kept between calls.
 */
#include "bgi/text_interior.h"

#include <algorithm>
#include <string_view>

#include "bgi/text_raster.h"

namespace graphics {

namespace detail {
namespace {

struct Vertex {
  int x, y;
};

// The glyph's polylines with their vertices where the raster puts them.
std::vector<std::vector<Vertex>> PlacedContours(const StrokeFont& font, const TextScale& scale,
                                                int x, int y, uint8_t code) {
  // A glyph's first point must have draw 0, because back() needs a contour to append to.
  std::vector<std::vector<Vertex>> contours;
  for (uint32_t i = font.start[code]; i < font.start[code + 1]; ++i) {
    const FontPoint& p = font.points[i];
    if (p.draw == 0) contours.emplace_back();
    contours.back().push_back(
        {x + UnitsToPixelsX(p.x, scale), y + UnitsToPixelsY(font.top - p.y, scale)});
  }
  return contours;
}

bool Inside(const std::vector<std::vector<Vertex>>& contours, int px, int py) {
  // A point just off the pixel centre never lies exactly on an edge or a
  // vertex, so every crossing counts once.
  const double tx = px + 0.00037, ty = py + 0.00051;
  bool inside = false;
  for (const std::vector<Vertex>& c : contours) {
    // No edge joins the last vertex to the first, so a contour must repeat its first point to be
    // closed.
    for (size_t i = 1; i < c.size(); ++i) {
      const Vertex a = c[i - 1], b = c[i];
      // Skipping edges with both ends on one side also drops horizontal ones, so the division
      // below never meets zero. Edge (2,0)-(6,8) at py 4 crosses near x 4.0003: px 3 flips, px 4
      // does not.
      if ((a.y > ty) == (b.y > ty)) continue;
      const double cx = a.x + (ty - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
      if (cx > tx) inside = !inside;
    }
  }
  return inside;
}

}  // namespace

bool InsideGlyph(const StrokeFont& font, const TextScale& scale, int x, int y, uint8_t code, int px,
                 int py) {
  return Inside(PlacedContours(font, scale, x, y, code), px, py);
}

std::vector<InteriorRegion> GlyphInterior(const StrokeFont& font, const TextScale& scale, int x,
                                          int y, uint8_t code, int screenWidth, int screenHeight) {
  TextMask outline;
  const char text = static_cast<char>(code);
  RasteriseText(font, scale, x, y, std::string_view(&text, 1), screenWidth, screenHeight, outline);
  const auto contours = PlacedContours(font, scale, x, y, code);

  // 0: outside or outline, 1: inside and not yet grouped, 2: grouped.
  int minX = outline.width, maxX = -1;
  // Bounds the costly inside test to the glyph's columns; a glyph without points leaves the range
  // empty.
  for (const auto& c : contours) {
    for (Vertex v : c) {
      minX = std::min(minX, v.x - outline.left);
      maxX = std::max(maxX, v.x - outline.left);
    }
  }
  std::vector<uint8_t> state(outline.bits.size(), 0);
  for (int row = 0; row < outline.height; ++row) {
    for (int col = std::max(minX, 0); col <= std::min(maxX, outline.width - 1); ++col) {
      const size_t i = static_cast<size_t>(row * outline.width + col);
      if (outline.bits[i] == 0 && Inside(contours, outline.left + col, outline.top + row)) {
        state[i] = 1;
      }
    }
  }

  std::vector<InteriorRegion> regions;
  std::vector<int> stack;
  for (size_t start = 0; start < state.size(); ++start) {
    if (state[start] != 1) continue;
    // Top and bottom start reversed, so the first pixel sets both.
    InteriorRegion region{0, 0, 0, outline.height, -1};
    int widestRun = 0;
    stack.assign(1, static_cast<int>(start));
    state[start] = 2;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int col = i % outline.width, row = i / outline.width;
      ++region.pixels;
      region.top = std::min(region.top, row);
      region.bottom = std::max(region.bottom, row);
      // The seed: the middle of the region's widest horizontal run.
      if (col == 0 || state[i - 1] == 0) {
        // Grouped pixels count too, so the run's length does not depend on the flood's progress. A
        // run over columns 10 to 15 seeds at 12.
        int end = col;
        while (end + 1 < outline.width && state[i + end + 1 - col] != 0) ++end;
        if (end - col + 1 > widestRun) {
          widestRun = end - col + 1;
          region.seedX = (col + end) / 2;
          region.seedY = row;
        }
      }
      const int neighbours[4] = {col > 0 ? i - 1 : -1, col + 1 < outline.width ? i + 1 : -1,
                                 row > 0 ? i - outline.width : -1,
                                 row + 1 < outline.height ? i + outline.width : -1};
      for (int n : neighbours) {
        if (n >= 0 && state[static_cast<size_t>(n)] == 1) {
          // Marked when pushed, not when popped, so no pixel is stacked or counted twice.
          state[static_cast<size_t>(n)] = 2;
          stack.push_back(n);
        }
      }
    }
    // Mask positions become screen positions only once the flood is done.
    region.seedX += outline.left;
    region.seedY += outline.top;
    region.top += outline.top;
    region.bottom += outline.top;
    regions.push_back(region);
  }
  // Regions of equal size come in no guaranteed order.
  std::sort(regions.begin(), regions.end(),
            [](const InteriorRegion& a, const InteriorRegion& b) { return a.pixels > b.pixels; });
  return regions;
}

}  // namespace detail

}  // namespace graphics
