// Bars, outlined bars and lines on the framebuffer, inside and outside the
// viewport and the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bgi/graphics.h"
#include "graphics_fixture.h"
#include "pc/video.h"

namespace {

// Draws bars, outlined bars and lines through the graphics calls and compares the framebuffer with
// pixel sets worked out independently. Styles and colours are set before the shapes that use them.
// ExpectOnly checks a whole screen against Rect areas, so it finds stray pixels as well as gaps;
// the outline and line tests read pixels through At, and the XOR test compares with a snapshot.
// Rect needs ordered corners: with x1 above x2 or y1 above y2 it holds no pixel, which the outline
// test uses for shapes too small to have an inside.
struct Rect {
  int x1, y1, x2, y2;  // inclusive screen pixels
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Every screen pixel is `inside` within the rectangles and `outside` elsewhere.
void ExpectOnly(const std::vector<Rect>& rects, uint8_t inside, uint8_t outside) {
  int wrong = 0;
  // The height comes from the current mode, so rows below a lower mode's screen are not looked at
  // here.
  for (int y = 0; y < platform::Video().height; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      const bool in =
          std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.Holds(x, y); });
      // The count rises on each mismatch but only the first five are printed, so a shape drawn
      // wholly wrong does not flood the log. The total is reported at the end.
      if (platform::PixelAt(x, y) != (in ? inside : outside) && ++wrong <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(platform::PixelAt(x, y));
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

using ShapesTest = GraphicsTest;

TEST_F(ShapesTest, BarFillsItsCornersInTheFillStyle) {
  struct Case {
    int x1, y1, x2, y2, pattern, colour;
    uint8_t expected;
  } cases[] = {
      {10, 20, 30, 25, graphics::kSolidFill, 12, 12},
      {30, 25, 10, 20, graphics::kSolidFill, 3, 3},   // corners given the other way round
      {5, 5, 5, 5, graphics::kSolidFill, 9, 9},       // one pixel
      {0, 0, 639, 479, graphics::kSolidFill, 1, 1},   // the whole screen
      {10, 20, 30, 25, graphics::kEmptyFill, 12, 0},  // empty fill is the background colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    graphics::ClearDevice();
    // On a cleared screen an empty fill would change nothing and pass without drawing. Painting
    // everything 15 first means the bar must really write 0 over its area, while the rest has to
    // stay 15.
    if (c.expected == 0) {  // something for the empty fill to clear
      graphics::SetFillStyle(graphics::kSolidFill, 15);
      graphics::Bar(0, 0, 639, 479);
    }
    graphics::SetFillStyle(c.pattern, c.colour);
    graphics::Bar(c.x1, c.y1, c.x2, c.y2);
    // Holds needs ordered corners, so the reversed case 30,25 to 10,20 is checked as x 10 to 30
    // and y 20 to 25.
    ExpectOnly(
        {{std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2)}},
        c.expected, c.expected == 0 ? 15 : 0);
  }
}

TEST_F(ShapesTest, Bar3DIsFilledAndOutlinedCentredOnItsEdges) {
  // Only the first rectangle has an inside. The 2 by 2 square and the bar of zero width are
  // outline alone, at either thickness.
  const Rect rects[] = {{100, 50, 200, 80}, {300, 300, 301, 301}, {400, 60, 400, 90}};
  for (int thickness : {graphics::kNormWidth, graphics::kThickWidth}) {
    for (const Rect& r : rects) {
      SCOPED_TRACE(testing::Message() << "t" << thickness << " " << r.x1 << "," << r.y1);
      graphics::ClearDevice();
      graphics::SetFillStyle(graphics::kSolidFill, 4);
      graphics::SetColor(14);
      graphics::SetLineStyle(graphics::kSolidLine, 0, thickness);
      graphics::Bar3D(r.x1, r.y1, r.x2, r.y2, 0, false);
      // The outline reaches h pixels to each side of the edge. At thickness 3, h is 1: the left
      // edge at x 100 covers 99 to 101, outer starts at 99 and inner at 102.
      const int h = thickness / 2;
      const Rect outer{r.x1 - h, r.y1 - h, r.x2 + h, r.y2 + h};
      const Rect inner{r.x1 + h + 1, r.y1 + h + 1, r.x2 - h - 1, r.y2 - h - 1};
      // The margin of 5 pixels around the rectangle shows an outline that is too thick or drawn
      // off centre.
      for (int y = r.y1 - 5; y <= r.y2 + 5; ++y) {
        for (int x = r.x1 - 5; x <= r.x2 + 5; ++x) {
          // The outline is tested first because it overlaps the fill: pixels of r that lie on the
          // edge must show 14, not 4.
          const uint8_t expected = outer.Holds(x, y) && !inner.Holds(x, y) ? 14
                                   : r.Holds(x, y)                         ? 4
                                                                           : 0;
          ASSERT_EQ(At(x, y), expected) << x << "," << y;
        }
      }
    }
  }
}

// A line of thickness t lights exactly t neighbouring pixels across its major
// axis at every step along it, centred within half a pixel of the ideal line.
TEST_F(ShapesTest, LinesLightThicknessPixelsAcrossEveryStep) {
  struct Case {
    int x1, y1, x2, y2;
  } lines[] = {{10, 10, 20, 10},   {10, 30, 10, 5},      {50, 50, 90, 70},     {90, 70, 50, 50},
               {200, 20, 203, 90}, {300, 300, 340, 260}, {400, 100, 430, 130}, {7, 7, 7, 7}};
  for (int thickness : {graphics::kNormWidth, graphics::kThickWidth}) {
    for (const Case& l : lines) {
      SCOPED_TRACE(testing::Message()
                   << "t" << thickness << " " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2);
      graphics::ClearDevice();
      graphics::SetColor(13);
      graphics::SetLineStyle(graphics::kSolidLine, 0, thickness);
      graphics::Line(l.x1, l.y1, l.x2, l.y2);
      // On a tie x is the major axis, as for 300,300 to 340,260, where both distances are 40.
      const bool horizontal = std::abs(l.x2 - l.x1) >= std::abs(l.y2 - l.y1);
      const int majorFrom = horizontal ? std::min(l.x1, l.x2) : std::min(l.y1, l.y2);
      const int majorTo = horizontal ? std::max(l.x1, l.x2) : std::max(l.y1, l.y2);
      int lit = 0;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) lit += At(x, y) == 13;
      // One run of thickness pixels for each major step, both ends included: 10,10 to 20,10 gives
      // 11 pixels thin and 33 at thickness 3.
      EXPECT_EQ(lit, (majorTo - majorFrom + 1) * thickness);
      for (int major = majorFrom; major <= majorTo; ++major) {
        std::vector<int> across;
        for (int minor = 0; minor < 640; ++minor) {
          if ((horizontal ? At(major, minor) : At(minor, major)) == 13) across.push_back(minor);
        }
        ASSERT_EQ(static_cast<int>(across.size()), thickness) << "at " << major;
        // With the count already right, a span of thickness - 1 means that the pixels touch, with
        // no gap between them.
        EXPECT_EQ(across.back() - across.front(), thickness - 1) << "at " << major;
        const double centre = (across.front() + across.back()) / 2.0;
        // The fraction is measured from the first point with signed differences, so lines drawn
        // backwards work too: for 90,70 to 50,50 at x 70 it is -20 / -40 = 0.5, and the ideal y is
        // 60. The single point 7,7 would divide by zero and takes 0.
        const double t = majorTo == majorFrom ? 0.0
                         : horizontal         ? double(major - l.x1) / (l.x2 - l.x1)
                                              : double(major - l.y1) / (l.y2 - l.y1);
        const double ideal = horizontal ? l.y1 + t * (l.y2 - l.y1) : l.x1 + t * (l.x2 - l.x1);
        // Half a pixel is the closest that whole pixels can promise: 200,20 to 203,90 passes x
        // 201.5 at y 55, where 201 and 202 are equally near.
        EXPECT_LE(std::abs(centre - ideal), 0.5) << "at " << major;
      }
      const int endMinor = horizontal ? l.y2 : l.x2;
      EXPECT_EQ(horizontal ? At(l.x2, endMinor) : At(endMinor, l.y2), 13);
      EXPECT_EQ(horizontal ? At(l.x1, l.y1) : At(l.x1, l.y1), 13);
    }
  }
}

TEST_F(ShapesTest, XorLinesDrawnTwiceLeaveTheScreenAsItWas) {
  PaintTexture();
  const std::vector<uint8_t> before = Snapshot();
  graphics::SetWriteMode(graphics::kXorPut);
  graphics::SetColor(11);
  const int lines[][4] = {{0, 0, 639, 479},
                          {5, 400, 600, 410},
                          {320, 0, 330, 479},
                          {-20, 100, 700, 120},
                          {100, 100, 100, 100}};
  // Each pair of drawings must end on the starting picture, since the next pair and the count
  // after the loop compare with the same snapshot.
  for (int thickness : {graphics::kNormWidth, graphics::kThickWidth}) {
    graphics::SetLineStyle(graphics::kSolidLine, 0, thickness);
    for (const auto& l : lines) {
      graphics::Line(l[0], l[1], l[2], l[3]);
      EXPECT_GT(Changed(before), 0);
      graphics::Line(l[0], l[1], l[2], l[3]);
      EXPECT_EQ(Changed(before), 0) << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
    }
  }
  // Once drawn, a line changes exactly its own pixels: none twice.
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kThickWidth);
  graphics::Line(10, 10, 110, 60);
  // The line has 101 columns of 3 pixels. A pixel drawn twice in one call would cancel itself and
  // lower the count, which the pairs above cannot show because they restore the screen either way.
  EXPECT_EQ(Changed(before), 101 * 3);
}

TEST_F(ShapesTest, ViewportMovesTheOriginAndDrawsOutsideItself) {
  graphics::MoveTo(40, 40);
  // The last argument 0 turns clipping to the viewport off. Setting the viewport also moves the
  // current position from 40,40 to the new origin.
  graphics::SetViewPort(100, 50, 200, 150, 0);
  EXPECT_EQ(graphics::GetX(), 0);
  EXPECT_EQ(graphics::GetY(), 0);
  graphics::SetFillStyle(graphics::kSolidFill, 6);
  graphics::Bar(-10, -20, -1, -11);   // left of and above the viewport
  graphics::Bar(150, 150, 160, 160);  // past its right and bottom edges
  graphics::SetColor(6);
  graphics::Line(0, 300, 20, 300);   // far below it
  graphics::PutPixel(-100, -50, 6);  // the screen's corner
  // Each area is the drawn one moved by the origin 100,50: x -10 to -1 becomes 90 to 99, and y -20
  // to -11 becomes 30 to 39.
  ExpectOnly({{90, 30, 99, 39}, {250, 200, 260, 210}, {100, 350, 120, 350}, {0, 0, 0, 0}}, 6, 0);
}

// The playing screen's frame: bars that run past the screen's edges are cut
// there and never reach the neighbouring row or leave the framebuffer.
TEST_F(ShapesTest, BoardFrameOffTheScreenIsCutAtItsEdges) {
  graphics::SetViewPort(8, 35, 632, 467, 0);
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  graphics::Bar(-10, -40, 0, 440);    // screen x -2..8, y -5..475
  graphics::Bar(624, -40, 634, 440);  // screen x 632..642
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kThickWidth);
  graphics::SetColor(7);
  graphics::Line(-10, 450, 634, 450);  // screen row 485, below the screen
  // Pixels carried over from the right end of row 475 would appear at the left of row 476, outside
  // both areas.
  ExpectOnly({{0, 0, 8, 475}, {632, 0, 639, 475}}, 7, 0);
}

TEST_F(ShapesTest, TheLowModeKeepsItsDrawingWithinTwoHundredRows) {
  graphics::SetGraphMode(graphics::kVgaLo);
  graphics::SetFillStyle(graphics::kSolidFill, 5);
  graphics::Bar(600, 190, 700, 300);
  graphics::SetColor(5);
  graphics::Line(0, 199, 0, 400);
  const platform::VideoState& v = platform::Video();
  int belowScreen = 0;
  // ExpectOnly stops at the mode's height, so the rest of the 480-row buffer is read directly. The
  // bar down to y 300 and the line down to y 400 would both show here if they were not cut at row
  // 199.
  for (int i = 200 * platform::kScreenWidth; i < 480 * platform::kScreenWidth; ++i)
    belowScreen += v.pixels[i] != 0;
  EXPECT_EQ(belowScreen, 0);
  ExpectOnly({{600, 190, 639, 199}, {0, 199, 0, 199}}, 5, 0);
}

}  // namespace
