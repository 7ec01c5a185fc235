// Scaling the composed picture into the window: whole factors repeat pixels
// exactly, the stretched 640 x 200 lines keep an even weight, bars are black.
#include "host/player/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using platform::PictureRect;
using platform::PictureScaler;
using platform::PixelLayout;
using platform::Surface32;

// Scales generated pictures into surfaces held in memory and compares the pixels with values
// worked out here or with a complete redraw by a fresh scaler. A source picture is packed RGB
// bytes, a Canvas holds the result, and Packed gives the word a source pixel should become. The
// redraw tests depend on order: a full Draw fills the canvas first, then DrawRows renews part of
// it using the same scaler, rectangle and layout. Filtered sizes are judged by brightness, by
// comparison with a whole redraw, or with one flat colour that averaging cannot change.
struct Canvas {
  std::vector<uint32_t> pixels;
  Surface32 surface;
  // The fill value makes a pixel that was not drawn stand out. The surface points into the
  // vector's buffer, so resizing the vector would leave that pointer dangling.
  Canvas(int width, int height) : pixels(static_cast<size_t>(width) * height, 0xDEADBEEFu) {
    surface = Surface32{pixels.data(), width, height, width};
  }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * surface.width + x]; }
};

// A picture where every pixel differs from its neighbours.
std::vector<uint8_t> Pattern(int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      // The values wrap at 256, yet neighbours stay distinct: red moves by 7 per column and by 1
      // per row, so pixel (100, 50) has 750 mod 256 = 238.
      p[0] = static_cast<uint8_t>(x * 7 + y);
      p[1] = static_cast<uint8_t>(y * 13 + x * 3);
      p[2] = static_cast<uint8_t>((x ^ y) * 5);
    }
  }
  return rgb;
}

// Builds the expected word by shifting each channel into place over the fixed bits. RGB 1, 2, 3
// gives 0x00010203 with shifts 16, 8, 0, and 0xFF030201 with shifts 0, 8, 16 and opaque fixed
// bits.
uint32_t Packed(const std::vector<uint8_t>& rgb, int width, int x, int y,
                const PixelLayout& layout) {
  const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  return layout.fixedBits | uint32_t{p[0]} << layout.redShift |
         uint32_t{p[1]} << layout.greenShift | uint32_t{p[2]} << layout.blueShift;
}

TEST(PictureScaler, WholeFactorsRepeatEachPixelExactly) {
  const struct {
    int height, scaleX, scaleY;
    PixelLayout layout;
  } cases[] = {
      {480, 1, 1, PixelLayout{16, 8, 0, 0}},            // 640 x 480 at 1x
      {480, 2, 2, PixelLayout{0, 8, 16, 0xFF000000u}},  // at 2x, red in the low byte, opaque
      {200, 1, 3, PixelLayout{16, 8, 0, 0}},            // 640 x 200 shown 640 x 600
  };
  for (const auto& c : cases) {
    const int width = 640;
    const std::vector<uint8_t> rgb = Pattern(width, c.height);
    Canvas canvas(width * c.scaleX, c.height * c.scaleY);
    PictureScaler scaler;
    scaler.Draw(rgb.data(), width, c.height, canvas.surface,
                PictureRect{0, 0, width * c.scaleX, c.height * c.scaleY}, c.layout);
    int wrong = 0;
    for (int y = 0; y < canvas.surface.height; ++y) {
      for (int x = 0; x < canvas.surface.width; ++x) {
        wrong += canvas.At(x, y) != Packed(rgb, width, x / c.scaleX, y / c.scaleY, c.layout);
      }
    }
    EXPECT_EQ(wrong, 0) << c.height << " lines at " << c.scaleX << "x" << c.scaleY;
  }
}

// Each of the 200 lines drawn alone in white over black: the brightness it
// gives each output row says how much of that row it covers.
TEST(PictureScaler, StretchedLinesKeepAnEvenWeightAndStaySharp) {
  const int width = 4;
  const int lines = 200;
  // These heights give 2.4, 4.8, 5.4 and 2.5 rows per line, so no line can have a whole number of
  // rows to itself.
  for (int target : {480, 960, 1080, 500}) {
    PictureScaler scaler;
    double smallest = 1e9;
    double largest = 0;
    for (int line = 0; line < lines; ++line) {
      std::vector<uint8_t> rgb(static_cast<size_t>(width) * lines * 3, 0);
      std::fill_n(rgb.begin() + static_cast<std::ptrdiff_t>(line) * width * 3, width * 3, 255);
      Canvas canvas(width, target);
      scaler.Draw(rgb.data(), width, lines, canvas.surface, PictureRect{0, 0, width, target},
                  PixelLayout{});
      double weight = 0;
      int litRows = 0;
      int solidRows = 0;
      int first = -1;
      int last = -1;
      for (int y = 0; y < target; ++y) {
        // Column 0 stands for the row because the line is lit across its full width. White has
        // equal channels, so the low byte serves as the brightness.
        const uint32_t blue = canvas.At(0, y) & 0xFF;
        if (blue == 0) continue;
        // A fully lit row adds 1 and a partly lit one its fraction, so the sum is the line's drawn
        // height in rows.
        weight += blue / 255.0;
        ++litRows;
        solidRows += blue == 255;
        if (first < 0) first = y;
        last = y;
      }
      // Lit rows must be adjacent: rows 7 to 9 give 9 - 7 + 1 = 3. A line that vanished also
      // fails, since both ends stay at -1 and 1 is compared with 0.
      EXPECT_EQ(last - first + 1, litRows) << "line " << line << " at height " << target;
      EXPECT_LE(litRows, target / lines + 2) << "line " << line << " at height " << target;
      // At least one row must be at full brightness at 480, and four at 1080, so a blur over the
      // whole line fails.
      EXPECT_GE(solidRows, target / lines - 1) << "line " << line << " at height " << target;
      smallest = std::min(smallest, weight);
      largest = std::max(largest, weight);
    }
    const double even = static_cast<double>(target) / lines;
    EXPECT_NEAR(smallest, even, 0.2) << "thinnest line at height " << target;
    EXPECT_NEAR(largest, even, 0.2) << "thickest line at height " << target;
  }
}

// A frame that changed in a few lines is drawn again only where those lines
// show, including the rows they share with their neighbours when stretched.
TEST(PictureScaler, RedrawingChangedLinesMatchesAWholeRedraw) {
  const struct {
    int height, targetWidth, targetHeight, first, last;
  } cases[] = {
      {480, 640, 480, 100, 115},    // 1x
      {480, 1280, 960, 0, 0},       // 2x, top line
      {200, 640, 480, 37, 52},      // 640 x 200 stretched 2.4 times
      {200, 1440, 1080, 199, 199},  // filtered both ways, bottom line
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> before = Pattern(640, c.height);
    std::vector<uint8_t> after = before;
    for (int y = c.first; y <= c.last; ++y) {
      // Here x counts bytes, not pixels. XOR with a nonzero value changes each byte it meets, so
      // no pixel in the chosen lines keeps its colour.
      for (int x = 0; x < 640 * 3; ++x) after[(static_cast<size_t>(y) * 640 * 3) + x] ^= 0x5A;
    }
    const PictureRect picture{0, 0, c.targetWidth, c.targetHeight};
    Canvas partial(c.targetWidth, c.targetHeight);
    PictureScaler scaler;
    scaler.Draw(before.data(), 640, c.height, partial.surface, picture, PixelLayout{});
    // The copy has its own pixels, but its surface still points into partial's buffer. Only
    // old.pixels may be used as the earlier frame.
    const Canvas old = partial;
    const platform::SurfaceRows rows = scaler.DrawRows(after.data(), 640, c.height, partial.surface,
                                                       picture, PixelLayout{}, c.first, c.last);
    Canvas whole(c.targetWidth, c.targetHeight);
    PictureScaler().Draw(after.data(), 640, c.height, whole.surface, picture, PixelLayout{});
    EXPECT_EQ(partial.pixels, whole.pixels) << c.height << " lines at " << c.targetHeight;
    ASSERT_GT(rows.count, 0);
    for (int y = 0; y < c.targetHeight; ++y) {
      // Changed rows are found from the old frame and the whole redraw, not from what DrawRows
      // wrote, so the reported band is checked independently.
      const bool changed = !std::equal(old.pixels.begin() + y * c.targetWidth,
                                       old.pixels.begin() + (y + 1) * c.targetWidth,
                                       whole.pixels.begin() + y * c.targetWidth);
      if (changed) {
        EXPECT_GE(y, rows.first) << "row " << y << " changed outside the band";
        EXPECT_LT(y, rows.first + rows.count) << "row " << y << " changed outside the band";
      }
    }
    const int expected = (c.last - c.first + 1) * c.targetHeight / c.height;
    EXPECT_LE(rows.count, expected + 2) << "only the rows that show the lines";
  }
}

// A change in a few columns (the pointer): drawing only the surface columns
// that show them, one source column wider each side, gives the whole
// redraw's picture and leaves every other column as it was.
TEST(PictureScaler, RedrawingChangedColumnsMatchesAWholeRedrawAndTouchesNoOther) {
  const struct {
    int height, targetWidth, targetHeight, firstRow, lastRow, firstColumn, lastColumn;
  } cases[] = {
      {480, 640, 480, 100, 115, 300, 310},    // 1x
      {480, 1280, 960, 0, 18, 0, 11},         // 2x, the top left corner
      {480, 2806, 2104, 200, 218, 628, 639},  // filtered, the right edge
      {200, 1440, 1080, 190, 199, 317, 329},  // filtered both ways
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> before = Pattern(640, c.height);
    std::vector<uint8_t> after = before;
    for (int y = c.firstRow; y <= c.lastRow; ++y) {
      for (int x = c.firstColumn; x <= c.lastColumn; ++x) {
        for (int k = 0; k < 3; ++k) after[(static_cast<size_t>(y) * 640 + x) * 3 + k] ^= 0x5A;
      }
    }
    const PictureRect picture{0, 0, c.targetWidth, c.targetHeight};
    Canvas partial(c.targetWidth, c.targetHeight);
    PictureScaler scaler;
    scaler.Draw(before.data(), 640, c.height, partial.surface, picture, PixelLayout{});
    // Widens the change by one source column before scaling. Column 0 would give -2 at 2x, hence
    // the clamp.
    const int left = std::max(0, (c.firstColumn - 1) * c.targetWidth / 640);
    // The bound is inclusive: at 1x, last column 310 gives 312. At width 2806, column 639 gives
    // 2810 and is clamped to 2805.
    const int right = std::min(c.targetWidth - 1, (c.lastColumn + 2) * c.targetWidth / 640);
    // Columns outside the range are marked: a draw there would overwrite them.
    constexpr uint32_t kMark = 0x12345678u;
    for (int y = 0; y < c.targetHeight; ++y) {
      for (int x = 0; x < c.targetWidth; ++x) {
        if (x < left || x > right)
          partial.pixels[static_cast<size_t>(y) * c.targetWidth + x] = kMark;
      }
    }
    // The row arguments are source lines, while left and right are surface columns, both ends
    // included.
    scaler.DrawRows(after.data(), 640, c.height, partial.surface, picture, PixelLayout{},
                    c.firstRow, c.lastRow, left, right);
    Canvas whole(c.targetWidth, c.targetHeight);
    PictureScaler().Draw(after.data(), 640, c.height, whole.surface, picture, PixelLayout{});
    int wrongInside = 0, drawnOutside = 0;
    for (int y = 0; y < c.targetHeight; ++y) {
      for (int x = 0; x < c.targetWidth; ++x) {
        if (x < left || x > right) {
          drawnOutside += partial.At(x, y) != kMark;
        } else {
          // Rows outside the redrawn band are compared too, so they must still hold what the first
          // Draw put there.
          wrongInside += partial.At(x, y) != whole.At(x, y);
        }
      }
    }
    EXPECT_EQ(wrongInside, 0) << c.targetWidth << " x " << c.targetHeight;
    EXPECT_EQ(drawnOutside, 0) << "columns outside the range were drawn";
  }
}

TEST(PictureScaler, BarsAroundThePictureAreBlack) {
  const std::vector<uint8_t> rgb(static_cast<size_t>(640) * 480 * 3, 200);
  const PixelLayout opaque{16, 8, 0, 0xFF000000u};
  Canvas canvas(800, 500);
  // 500 rows at 4:3 need about 667 columns, leaving 66 on the left and 67 on the right.
  const PictureRect picture{66, 0, 667, 500};
  PictureScaler scaler;
  scaler.Draw(rgb.data(), 640, 480, canvas.surface, picture, opaque);
  const uint32_t grey = 0xFFC8C8C8u;
  for (int y = 0; y < 500; y += 7) {
    for (int x = 0; x < 800; ++x) {
      // The flat grey must reach both edge columns undimmed, so filtering may not mix the bars
      // into the picture. Bars carry the layout's fixed bits as well.
      const bool inside = x >= 66 && x < 66 + 667;
      ASSERT_EQ(canvas.At(x, y), inside ? grey : 0xFF000000u) << x << "," << y;
    }
  }
}

TEST(PictureScaler, NothingToShowPaintsTheWholeSurfaceBlack) {
  Canvas canvas(64, 48);
  PictureScaler scaler;
  // There is no source to read, yet the rectangle covers the surface; black must come from the
  // empty size alone.
  scaler.Draw(nullptr, 0, 0, canvas.surface, PictureRect{0, 0, 64, 48}, PixelLayout{});
  for (uint32_t p : canvas.pixels) ASSERT_EQ(p, 0u);
}

// A window dragged down to a few pixels: the picture shrinks into it, every
// pixel keeps the picture's colour, and nothing is written past the surface.
TEST(PictureScaler, TinySurfacesShowThePictureAndStayInside) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {2, 2}, {3, 200}, {640, 1}, {7, 5}, {161, 121}};
  const PixelLayout layout{16, 8, 0, 0xFF000000u};
  for (int sourceHeight : {480, 200}) {
    const std::vector<uint8_t> rgb(static_cast<size_t>(640) * sourceHeight * 3, 90);
    for (const auto& size : sizes) {
      const int pitch = size.width + 3;  // guard columns right of each row
      // One spare row below joins the spare columns on the right, so a write past either edge
      // lands in memory the test owns and can inspect.
      std::vector<uint32_t> pixels(static_cast<size_t>(pitch) * (size.height + 1), 0xDEADBEEFu);
      const Surface32 surface{pixels.data(), size.width, size.height, pitch};
      const PictureRect picture = platform::PictureRectIn(size.width, size.height);
      PictureScaler scaler;
      scaler.Draw(rgb.data(), 640, sourceHeight, surface, picture, layout);
      int wrong = 0, touched = 0;
      for (int y = 0; y <= size.height; ++y) {
        for (int x = 0; x < pitch; ++x) {
          const uint32_t p = pixels[static_cast<size_t>(y) * pitch + x];
          if (y == size.height || x >= size.width) {
            touched += p != 0xDEADBEEFu;
            continue;
          }
          const bool inside = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                              y < picture.y + picture.height;
          // Source bytes of 90 are 0x5A, and averaging equal values keeps them, so even a 1 x 1
          // picture has an exact expected colour.
          wrong += p != (inside ? 0xFF5A5A5Au : 0xFF000000u);
        }
      }
      EXPECT_EQ(wrong, 0) << size.width << "x" << size.height << " from " << sourceHeight;
      EXPECT_EQ(touched, 0) << size.width << "x" << size.height << " from " << sourceHeight;
      const platform::SurfaceRows rows =
          scaler.DrawRows(rgb.data(), 640, sourceHeight, surface, picture, layout, 0, 0);
      EXPECT_GE(rows.first, 0);
      EXPECT_LE(rows.first + rows.count, size.height);
    }
  }
}

}  // namespace
