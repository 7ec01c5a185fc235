// Where the 4:3 picture lies in a window, the starting window size, and how
// window pixels map to picture units.
#include "host/player/window_geometry.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using platform::DefaultWindowScale;
using platform::PictureRect;
using platform::PictureRectIn;
using platform::WindowToPicture;

TEST(WindowGeometry, PictureIsTheLargestCentredFourByThreeRectangle) {
  const struct {
    int width, height;
    PictureRect expected;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},       // exactly 1x
      {1280, 960, {0, 0, 1280, 960}},     // exactly 2x
      {800, 500, {66, 0, 667, 500}},      // wide: bars left and right, 666.7 rounded
      {1000, 1000, {0, 125, 1000, 750}},  // tall: bars above and below
      {1920, 1080, {240, 0, 1440, 1080}},
      {1, 1, {0, 0, 1, 1}},  // never empty while the window has a pixel
      {0, 480, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    PictureRect r = PictureRectIn(c.width, c.height);
    EXPECT_EQ(r.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(r.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_EQ(r.width, c.expected.width) << c.width << "x" << c.height;
    EXPECT_EQ(r.height, c.expected.height) << c.width << "x" << c.height;
  }
}

TEST(WindowGeometry, StartsAtTheLargestWholeMultipleInNinetyPercentOfTheDesktop) {
  const struct {
    int width, height, scale;
  } cases[] = {
      {800, 600, 1},    // 720 x 540 leaves room for 1x only
      {711, 533, 1},    // 639.9 x 479.7: even 1x does not fit, still 1x
      {1920, 1080, 2},  // 1728 x 972: 2x, 3x would be 1440 high
      {1600, 1200, 2},  // 1440 x 1080: 2x; 3x needs 1920 x 1440
      {2134, 1600, 3},  // 1920.6 x 1440: 3x just fits
      {3840, 2160, 4},  // 3456 x 1944: 4x is 2560 x 1920
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultWindowScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(WindowGeometry, WindowPixelsMapToPictureUnitsAtTheirCentres) {
  for (const auto& [rect, x, y, px, py] :
       {std::tuple{PictureRect{0, 0, 640, 480}, 100, 100, 100.5, 100.5},
        std::tuple{PictureRect{0, 0, 1280, 960}, 201, 201, 100.75, 100.75},
        std::tuple{PictureRect{66, 0, 667, 500}, 66, 499, 0.5 * 640 / 667, 499.5 * 480 / 500},
        std::tuple{PictureRect{66, 0, 667, 500}, 10, 0, -55.5 * 640 / 667, 0.5 * 480 / 500}}) {
    platform::PicturePoint p = WindowToPicture(rect, x, y);
    EXPECT_DOUBLE_EQ(p.x, px) << x << "," << y;
    EXPECT_DOUBLE_EQ(p.y, py) << x << "," << y;
  }
}

}  // namespace
