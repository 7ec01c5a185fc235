// Flood fill against a plain breadth-first fill of the same screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "bgi/graphics.h"
#include "graphics_fixture.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

// The expected screen after filling: every pixel 4-connected to the seed
// through pixels not of the border colour takes the fill colour.
std::vector<uint8_t> ReferenceFill(std::vector<uint8_t> screen, int width, int height, int x, int y,
                                   uint8_t border, uint8_t colour) {
  std::vector<bool> seen(screen.size(), false);
  std::queue<std::pair<int, int>> open;
  open.push({x, y});
  seen[y * 640 + x] = true;
  while (!open.empty()) {
    const auto [px, py] = open.front();
    open.pop();
    screen[py * 640 + px] = colour;
    const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
      const int i = n[1] * 640 + n[0];
      if (seen[i] || screen[i] == border) continue;
      seen[i] = true;
      open.push({n[0], n[1]});
    }
  }
  return screen;
}

using FloodFillTest = GraphicsTest;

// A ring of colour 15 around a maze of scattered border pixels and pixels of
// the fill colour, so that the region is concave and full of pockets.
void DrawRingAroundMaze(unsigned seed) {
  graphics::SetFillStyle(graphics::kEmptyFill, 0);
  graphics::SetColor(15);
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kNormWidth);
  graphics::Bar3D(100, 80, 400, 300, 0, false);
  graphics::Bar3D(450, 80, 500, 130, 0, false);  // a second room the fill must not reach
  std::mt19937 random(seed);
  for (int y = 81; y < 300; ++y)
    for (int x = 101; x < 400; ++x) {
      const unsigned roll = random() % 100;
      if (roll < 35)
        graphics::PutPixel(x, y, 15);
      else if (roll < 45)
        graphics::PutPixel(x, y, 4);
    }
  graphics::PutPixel(200, 200, 0);
}

TEST_F(FloodFillTest, FillsTheRegionTheBorderEnclosesAndNothingElse) {
  struct Case {
    const char* name;
    int pattern, fillColour;
    uint8_t expectedColour;
    unsigned mazeSeed;
  } cases[] = {
      {"a colour new to the region", graphics::kSolidFill, 9, 9, 1},
      {"a colour already in the region", graphics::kSolidFill, 4, 4, 2},
      {"the border colour itself", graphics::kSolidFill, 15, 15, 3},
      {"empty fill", graphics::kEmptyFill, 9, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graphics::ClearDevice();
    DrawRingAroundMaze(c.mazeSeed);
    const std::vector<uint8_t> expected =
        ReferenceFill(Snapshot(), 640, 480, 200, 200, 15, c.expectedColour);
    graphics::SetFillStyle(c.pattern, c.fillColour);
    graphics::FloodFill(200, 200, 15);
    EXPECT_TRUE(Snapshot() == expected);
    EXPECT_EQ(At(475, 105), 0);
    EXPECT_EQ(At(50, 50), 0);
  }
}

TEST_F(FloodFillTest, SeedIsViewportRelativeAndAnOpenScreenFillsWhole) {
  PaintTexture();
  for (int x = 0; x < 640; ++x) platform::VideoForTests().pixels[300 * 640 + x] = 15;
  for (int i = 0; i < 640 * 480; ++i)
    if (platform::VideoForTests().pixels[i] == 15 && i / 640 != 300)
      platform::VideoForTests().pixels[i] = 14;
  std::vector<uint8_t> expected = Snapshot();
  for (int i = 0; i < 640 * 300; ++i) expected[i] = 2;
  graphics::SetViewPort(20, 100, 600, 400, 0);
  graphics::SetFillStyle(graphics::kSolidFill, 2);
  graphics::FloodFill(-20, -100, 15);  // the screen's corner: everything above row 300
  EXPECT_TRUE(Snapshot() == expected);
}

TEST_F(FloodFillTest, SeedsOnTheBorderOrOffTheScreenFillNothing) {
  PaintTexture();
  const std::vector<uint8_t> painted = Snapshot();
  graphics::SetFillStyle(graphics::kSolidFill, 1);
  const int seeds[][2] = {{-1, 10}, {640, 10}, {10, -1}, {10, 480}, {-100000, 5}};
  for (const auto& s : seeds) {
    graphics::FloodFill(s[0], s[1], 15);
    EXPECT_EQ(Changed(painted), 0) << s[0] << "," << s[1];
  }
  graphics::FloodFill(5, 5, At(5, 5));
  EXPECT_EQ(Changed(painted), 0) << "seed on the border colour";

  graphics::SetGraphMode(graphics::kVgaLo);  // rows 200 and below are no longer on the screen
  graphics::SetFillStyle(graphics::kSolidFill, 1);
  graphics::FloodFill(10, 250, 15);
  int lit = 0;
  for (uint8_t p : platform::Video().pixels) lit += p != 0;
  EXPECT_EQ(lit, 0);
  graphics::FloodFill(10, 10, 15);
  for (int i = 0; i < 640 * 480; ++i) ASSERT_EQ(platform::Video().pixels[i], i < 640 * 200 ? 1 : 0);
}

}  // namespace
