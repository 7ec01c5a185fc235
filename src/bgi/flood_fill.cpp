// Filling the region around a seed that a border colour encloses.
#include <cstdint>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "pc/video.h"

namespace graphics {

using detail::State;

namespace {

// One byte a pixel: set once a pixel is filled or waiting as a seed, so every
// pixel enters the seed stack at most once and a fill colour that matches
// pixels already there cannot make the fill go round in circles.
class Marks {
 public:
  Marks(int width, int height) : width_(width), marks_(static_cast<size_t>(width * height), 0) {}
  bool Test(int x, int y) const { return marks_[y * width_ + x] != 0; }
  void Set(int x, int y) { marks_[y * width_ + x] = 1; }

 private:
  int width_;
  std::vector<uint8_t> marks_;
};

struct Seed {
  int16_t x, y;
};

class RegionFill {
 public:
  RegionFill(int border, int colour)
      : video_(platform::Video()),
        border_(static_cast<uint8_t>(border & 15)),
        colour_(static_cast<uint8_t>(colour & 15)),
        marks_(video_.width, video_.height) {}

  void Run(int x, int y) {
    Push(x, y);
    while (!seeds_.empty()) {
      const Seed seed = seeds_.back();
      seeds_.pop_back();
      FillRunFrom(seed.x, seed.y);
    }
  }

 private:
  uint8_t* Row(int y) { return platform::FramebufferRow(y); }
  bool Open(int x, int y) { return Row(y)[x] != border_ && !marks_.Test(x, y); }

  void Push(int x, int y) {
    marks_.Set(x, y);
    seeds_.push_back(Seed{static_cast<int16_t>(x), static_cast<int16_t>(y)});
  }

  // Fills the unmarked run through the seed, then seeds each open run of the
  // rows above and below that touches it.
  void FillRunFrom(int x, int y) {
    int left = x, right = x;
    while (left > 0 && Open(left - 1, y)) marks_.Set(--left, y);
    while (right < video_.width - 1 && Open(right + 1, y)) marks_.Set(++right, y);
    uint8_t* row = Row(y);
    for (int i = left; i <= right; ++i) row[i] = colour_;
    if (y > 0) SeedRow(left, right, y - 1);
    if (y < video_.height - 1) SeedRow(left, right, y + 1);
  }

  // A run is a stretch of pixels that are not border or already marked; the
  // nearest mark in a run, still waiting or already filled, reaches the rest.
  void SeedRow(int left, int right, int y) {
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
      const bool marked = marks_.Test(x, y);
      const bool region = marked || Row(y)[x] != border_;
      if (region && !marked && !inRun) Push(x, y);
      inRun = region;
    }
  }

  const platform::VideoState& video_;
  uint8_t border_;
  uint8_t colour_;
  Marks marks_;
  std::vector<Seed> seeds_;
};

}  // namespace

void FloodFill(int x, int y, int border) {
  const int64_t sx = static_cast<int64_t>(State().viewLeft) + x;
  const int64_t sy = static_cast<int64_t>(State().viewTop) + y;
  const platform::VideoState& video = platform::Video();
  if (sx < 0 || sy < 0 || sx >= video.width || sy >= video.height) return;
  const int seedX = static_cast<int>(sx), seedY = static_cast<int>(sy);
  if (platform::PixelAt(seedX, seedY) == (border & 15)) return;
  const int colour = State().fillPattern == kEmptyFill ? 0 : State().fillColour;
  RegionFill(border, colour).Run(seedX, seedY);
  platform::MarkDirty();
}

}  // namespace graphics
