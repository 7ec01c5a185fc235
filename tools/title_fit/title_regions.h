// The areas of a drawn title word. The outline colour splits the 640 x 200
// screen into 4-connected regions: the background around the letters, the
// letters' ink, which the title fills, and their counters (the holes of o, a,
// e...), which stay background. A region's depth is the number of outlines
// crossed on the way from the background, so ink lies at odd depths and
// counters at even ones.
#pragma once

#include <cstdint>
#include <vector>

namespace title_fit {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 200;
constexpr uint8_t kOutlineColour = 15;

struct Region {
  int depth = -1;  // -1: not reached from the background
  int pixels = 0;
  int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
  int innermostX = 0, innermostY = 0;  // the pixel farthest from every outline
  int innermostDistance = -1;

  bool IsInk() const { return depth % 2 == 1; }
};

struct RegionMap {
  std::vector<int> labels;      // per pixel, row by row; -1 on outline pixels
  std::vector<Region> regions;  // regions[0] holds pixel (0, 0): the background
  int LabelAt(int x, int y) const { return labels[y * kScreenWidth + x]; }
};

// The regions of a 640 x 200 screen of colour indices whose pixel (0, 0) is
// not an outline pixel.
RegionMap FindRegions(const uint8_t* pixels);

// The columns and rows that hold outline pixels: false when there are none.
struct InkBox {
  int left, right, top, bottom;
};
bool OutlineBox(const uint8_t* pixels, InkBox& box);

}  // namespace title_fit
