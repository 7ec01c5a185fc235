// Stored images: the exact block layout, round trips and blocks that are
// shorter than their headers say.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bgi/graphics.h"
#include "graphics_fixture.h"
#include "pc/video.h"

namespace {

using ImagesTest = GraphicsTest;

std::vector<uint8_t> Grab(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> block(graphics::ImageSize(x1, y1, x2, y2));
  graphics::GetImage(x1, y1, x2, y2, block);
  return block;
}

// 9 x 2 pixels: row 0 holds colours 15, 8 at its left and 1 at its ninth
// pixel, row 1 colour 6 at its left. Two bytes a plane row.
const std::vector<uint8_t> kKnownBlock = {
    8,    0, 1,    0,                       // width - 1, height - 1
    0xC0, 0, 0x80, 0, 0x80, 0, 0x80, 0x80,  // row 0: planes 3, 2, 1, 0
    0,    0, 0x80, 0, 0x80, 0, 0,    0,     // row 1
    0,    0,                                // spare
};

TEST_F(ImagesTest, GetImageWritesTheStoredLayout) {
  graphics::PutPixel(20, 30, 15);
  graphics::PutPixel(21, 30, 8);
  graphics::PutPixel(28, 30, 1);
  graphics::PutPixel(29, 30, 15);  // just outside the block: its bit must not appear
  graphics::PutPixel(20, 31, 6);
  EXPECT_EQ(Grab(20, 30, 28, 31), kKnownBlock);
}

TEST_F(ImagesTest, PutImageDrawsTheStoredLayoutButNotTheUnusedBits) {
  std::vector<uint8_t> block = kKnownBlock;
  for (size_t plane = 0; plane < 8; ++plane) block[4 + 2 * plane + 1] |= 0x7F;  // unused bits
  graphics::SetFillStyle(graphics::kSolidFill, 3);
  graphics::Bar(0, 0, 40, 10);
  graphics::PutImage(5, 6, block, graphics::kCopyPut);
  const uint8_t row0[] = {15, 8, 0, 0, 0, 0, 0, 0, 1};
  const uint8_t row1[] = {6, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int x = 0; x < 9; ++x) {
    EXPECT_EQ(At(5 + x, 6), row0[x]) << x;
    EXPECT_EQ(At(5 + x, 7), row1[x]) << x;
  }
  EXPECT_EQ(At(14, 6), 3);
  EXPECT_EQ(At(14, 7), 3);
  EXPECT_EQ(At(5, 8), 3);
}

TEST_F(ImagesTest, RoundTripsRestoreRectanglesOfOddWidths) {
  for (int width : {1, 7, 8, 9, 447}) {
    SCOPED_TRACE(width);
    PaintTexture();
    const std::vector<uint8_t> painted = Snapshot();
    graphics::SetViewPort(13, 17, 639, 479, 0);
    const std::vector<uint8_t> block = Grab(3, 5, 3 + width - 1, 5 + 4);
    ASSERT_EQ(block.size(), 6 + 4 * ((width + 7) / 8) * 5u);
    // Elsewhere on the screen, then back over a cleared copy of the rectangle.
    graphics::PutImage(150, 300, block, graphics::kCopyPut);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(At(13 + 150 + x, 17 + 300 + y), painted[(22 + y) * 640 + 16 + x])
            << x << "," << y;
    PaintTexture();
    graphics::SetFillStyle(graphics::kEmptyFill, 0);
    graphics::Bar(3, 5, 3 + width - 1, 5 + 4);
    graphics::PutImage(3, 5, block, graphics::kCopyPut);
    EXPECT_EQ(Changed(painted), 0);
    graphics::SetViewPort(0, 0, 639, 479, 0);
  }
}

TEST_F(ImagesTest, PixelsOffTheScreenReadAsZero) {
  graphics::SetFillStyle(graphics::kSolidFill, 5);
  graphics::Bar(0, 0, 639, 479);
  const std::vector<uint8_t> block = Grab(-4, -3, 3, 2);
  graphics::ClearDevice();
  graphics::PutImage(100, 100, block, graphics::kCopyPut);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(100 + x, 100 + y), x >= 4 && y >= 3 ? 5 : 0);
  // The same on the far edges.
  graphics::Bar(0, 0, 639, 479);
  const std::vector<uint8_t> corner = Grab(636, 476, 643, 483);
  graphics::ClearDevice();
  graphics::PutImage(0, 0, corner, graphics::kCopyPut);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x, y), x < 4 && y < 4 ? 5 : 0);
}

TEST_F(ImagesTest, GetImageWritesNoMoreThanTheBuffer) {
  PaintTexture();
  const std::vector<uint8_t> whole = Grab(10, 10, 40, 30);
  for (size_t size : {size_t{0}, size_t{3}, size_t{4}, size_t{5}, size_t{77}, whole.size() - 1}) {
    SCOPED_TRACE(size);
    std::vector<uint8_t> buffer(whole.size() + 8, 0xAA);
    graphics::GetImage(10, 10, 40, 30, std::span<uint8_t>(buffer.data(), size));
    for (size_t i = 0; i < buffer.size(); ++i)
      ASSERT_EQ(buffer[i], i < size ? whole[i] : 0xAA) << i;
  }
}

// A 16 x 16 block of colour 9 cut to hold fewer bytes than its header says:
// only its whole rows are drawn.
TEST_F(ImagesTest, ShortBlocksDrawOnlyTheRowsTheyHold) {
  graphics::SetFillStyle(graphics::kSolidFill, 9);
  graphics::Bar(0, 0, 15, 15);
  const std::vector<uint8_t> block = Grab(0, 0, 15, 15);
  struct Case {
    size_t bytes;
    int rows;
  } cases[] = {{0, 0},
               {3, 0},
               {4, 0},
               {11, 0},
               {12, 1},
               {4 + 8 * 5 + 3, 5},
               {block.size() - 3, 15},
               {block.size() - 2, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    graphics::ClearDevice();
    const std::vector<uint8_t> cut(block.begin(), block.begin() + static_cast<long>(c.bytes));
    graphics::PutImage(100, 100, cut, graphics::kCopyPut);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_EQ(At(100 + x, 100 + y), x < 16 && y < c.rows ? 9 : 0);
  }
}

// Blocks placed over the screen's edges lose what is off the screen and never
// wrap into the next row.
TEST_F(ImagesTest, PutImageIsCutAtTheScreensEdges) {
  graphics::SetFillStyle(graphics::kSolidFill, 12);
  graphics::Bar(0, 0, 15, 15);
  const std::vector<uint8_t> block = Grab(0, 0, 15, 15);
  struct Case {
    int x, y;
  } cases[] = {{-5, -7}, {630, 100}, {100, 470}, {632, 472},
               {-16, 0}, {640, 0},   {0, 480},   {-40000, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    graphics::ClearDevice();
    graphics::PutImage(c.x, c.y, block, graphics::kCopyPut);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= c.x && x < c.x + 16 && y >= c.y && y < c.y + 16;
        ASSERT_EQ(At(x, y), inside ? 12 : 0) << x << "," << y;
      }
  }
}

TEST_F(ImagesTest, XorPutTwiceRestoresTheScreen) {
  PaintTexture();
  const std::vector<uint8_t> painted = Snapshot();
  const std::vector<uint8_t> block = Grab(33, 44, 33 + 20, 44 + 9);
  graphics::PutImage(300, 200, block, graphics::kXorPut);
  EXPECT_GT(Changed(painted), 0);
  graphics::PutImage(300, 200, block, graphics::kXorPut);
  EXPECT_EQ(Changed(painted), 0);
}

}  // namespace
