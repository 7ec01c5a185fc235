/*
 * Splits a screen of colour indices into regions parted by outline pixels and finds for each its
 * depth and its innermost pixel. FindRegions runs three passes over one RegionMap, and their order
 * matters: labelling creates the regions and their boxes, the depth pass walks between
 * neighbouring labels starting from region 0, and the last pass uses labels and boxes to choose
 * the innermost pixels. OutlineBox stands apart and only measures the extent of the outline.
 */
#include "title_regions.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <utility>

namespace title_fit {
namespace {

constexpr int kPixels = kScreenWidth * kScreenHeight;

bool IsOutline(const uint8_t* pixels, int i) {
  return pixels[i] == kOutlineColour;
}

// Labels the 4-connected areas between outline pixels, the one holding (0, 0)
// first.
void LabelRegions(const uint8_t* pixels, RegionMap& map) {
  map.labels.assign(kPixels, -1);
  // An explicit stack, because a recursive fill could go as deep as a region has pixels, up to
  // 128000 here.
  std::vector<int> stack;
  // Scanning from pixel 0 gives the region of (0, 0) label 0, provided that pixel is not outline;
  // AssignDepths starts from that label.
  for (int start = 0; start < kPixels; ++start) {
    if (IsOutline(pixels, start) || map.labels[start] != -1) continue;
    const int label = static_cast<int>(map.regions.size());
    map.regions.emplace_back();
    Region& region = map.regions.back();
    map.labels[start] = label;
    stack.push_back(start);
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % kScreenWidth, y = i / kScreenWidth;
      ++region.pixels;
      region.left = std::min(region.left, x);
      region.right = std::max(region.right, x);
      region.top = std::min(region.top, y);
      region.bottom = std::max(region.bottom, y);
      const std::pair<int, int> steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (auto [dx, dy] : steps) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kScreenWidth || ny >= kScreenHeight) continue;
        const int n = ny * kScreenWidth + nx;
        if (IsOutline(pixels, n) || map.labels[n] != -1) continue;
        // Labelled when pushed, not when popped, so no pixel gets on the stack twice.
        map.labels[n] = label;
        stack.push_back(n);
      }
    }
  }
}

// Regions meet where an outline at most 3 pixels thick parts them: both
// appear within 2 steps of one outline pixel.
std::vector<std::set<int>> Neighbours(const RegionMap& map) {
  std::vector<std::set<int>> neighbours(map.regions.size());
  std::vector<int> near;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (map.LabelAt(x, y) != -1) continue;
      near.clear();
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // Keeps a diamond of 2 steps. With an outline on columns 10 to 12, column 11 sees both 9
          // and 13; with one on columns 10 to 13, no pixel sees both sides straight across.
          if (std::abs(dx) + std::abs(dy) > 2) continue;
          if (nx < 0 || ny < 0 || nx >= kScreenWidth || ny >= kScreenHeight) continue;
          const int label = map.LabelAt(nx, ny);
          if (label != -1) near.push_back(label);
        }
      }
      // Visits each pair in both orders, so the relation is symmetric; the sets absorb repeats.
      for (int a : near) {
        for (int b : near) {
          if (a != b) neighbours[a].insert(b);
        }
      }
    }
  }
  return neighbours;
}

// Breadth first, so a region gets the smallest number of outlines to cross: background 0, ink 1, a
// counter inside it 2. A region never reached keeps -1, and as -1 % 2 is -1, IsInk is false for
// it.
void AssignDepths(RegionMap& map) {
  const std::vector<std::set<int>> neighbours = Neighbours(map);
  std::deque<int> queue = {0};
  map.regions[0].depth = 0;
  while (!queue.empty()) {
    const int r = queue.front();
    queue.pop_front();
    for (int n : neighbours[r]) {
      if (map.regions[n].depth != -1) continue;
      map.regions[n].depth = map.regions[r].depth + 1;
      queue.push_back(n);
    }
  }
}

// Distance of every pixel from the nearest outline pixel (4-connected steps),
// and in each region the farthest pixel, the one nearest the middle of the
// region's box among equals.
void FindInnermostPixels(const uint8_t* pixels, RegionMap& map) {
  std::vector<int> distance(kPixels, -1);
  std::deque<int> queue;
  // All outline pixels start in the queue at distance 0, so the first visit to any other pixel
  // comes from its nearest one. The screen's edge does not count as outline.
  for (int i = 0; i < kPixels; ++i) {
    if (IsOutline(pixels, i)) {
      distance[i] = 0;
      queue.push_back(i);
    }
  }
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    const int x = i % kScreenWidth, y = i / kScreenWidth;
    const std::pair<int, int> steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto [dx, dy] : steps) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= kScreenWidth || ny >= kScreenHeight) continue;
      const int n = ny * kScreenWidth + nx;
      if (distance[n] != -1) continue;
      distance[n] = distance[i] + 1;
      queue.push_back(n);
    }
  }
  std::vector<int> offMiddle(map.regions.size(), 0);
  for (int i = 0; i < kPixels; ++i) {
    const int label = map.labels[i];
    if (label == -1) continue;
    Region& region = map.regions[label];
    const int x = i % kScreenWidth, y = i / kScreenWidth;
    // Both sides are doubled to avoid halves: in a box from 10 to 13, x = 11 and x = 12 are each
    // off by 1.
    const int off =
        std::abs(2 * x - region.left - region.right) + std::abs(2 * y - region.top - region.bottom);
    // Region distances start at -1, so a region's first pixel wins by distance and sets offMiddle
    // before it is compared. Full ties keep the earlier pixel in row order. Without any outline,
    // all distances are -1 and the innermost pixel stays (0, 0).
    if (distance[i] > region.innermostDistance ||
        (distance[i] == region.innermostDistance && off < offMiddle[label])) {
      region.innermostDistance = distance[i];
      region.innermostX = x;
      region.innermostY = y;
      offMiddle[label] = off;
    }
  }
}

}  // namespace

RegionMap FindRegions(const uint8_t* pixels) {
  RegionMap map;
  LabelRegions(pixels, map);
  AssignDepths(map);
  FindInnermostPixels(pixels, map);
  return map;
}

bool OutlineBox(const uint8_t* pixels, InkBox& box) {
  // Starts inside out, so the first outline pixel sets all four sides; a right side still at -1
  // means none was found.
  box = {kScreenWidth, -1, kScreenHeight, -1};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (pixels[y * kScreenWidth + x] != kOutlineColour) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box.right >= 0;
}

}  // namespace title_fit
