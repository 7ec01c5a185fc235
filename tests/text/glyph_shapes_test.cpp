// The small font's shapes at the sizes the screens use: accents and the dots
// of i and j keep a free pixel around them, the colon's dots stay apart, and
// the a keeps its open upper storey.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/text_font.h"
#include "bgi/text_metrics.h"
#include "bgi/text_raster.h"

namespace {

using graphics::detail::FontPoint;
using graphics::detail::kSmallStrokeFont;
using graphics::detail::StrokeFont;
using graphics::detail::TextMask;

struct Polyline {
  uint32_t first, end;  // points[first] .. points[end - 1]
};

std::vector<Polyline> PolylinesOf(uint8_t code) {
  std::vector<Polyline> lines;
  for (uint32_t i = kSmallStrokeFont.start[code]; i < kSmallStrokeFont.start[code + 1]; ++i) {
    if (kSmallStrokeFont.points[i].draw == 0) lines.push_back({i, i});
    lines.back().end = i + 1;
  }
  return lines;
}

// Marks are the polylines wholly above every polyline that comes down to the
// baseline: accents and the dots of i and j.
std::vector<bool> MarkFlags(uint8_t code) {
  const std::vector<Polyline> lines = PolylinesOf(code);
  auto lowest = [](Polyline l) {
    int y = 1 << 20;
    for (uint32_t i = l.first; i < l.end; ++i) y = std::min<int>(y, kSmallStrokeFont.points[i].y);
    return y;
  };
  auto highest = [](Polyline l) {
    int y = -(1 << 20);
    for (uint32_t i = l.first; i < l.end; ++i) y = std::max<int>(y, kSmallStrokeFont.points[i].y);
    return y;
  };
  int letterTop = -(1 << 20);
  for (Polyline l : lines) {
    if (lowest(l) <= 0) letterTop = std::max(letterTop, highest(l));
  }
  std::vector<bool> marks;
  for (Polyline l : lines) marks.push_back(lowest(l) > letterTop);
  return marks;
}

// The pixels of `text` at `size`, drawn with only the polylines of each
// glyph that keep(code, isMark) selects.
TextMask DrawPart(std::string_view text, int size,
                  const std::function<bool(uint8_t code, bool isMark)>& keep) {
  std::vector<FontPoint> points;
  StrokeFont font = kSmallStrokeFont;
  for (int code = 0; code < 256; ++code) {
    font.start[code] = static_cast<uint32_t>(points.size());
    const std::vector<Polyline> lines = PolylinesOf(static_cast<uint8_t>(code));
    const std::vector<bool> marks = MarkFlags(static_cast<uint8_t>(code));
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!keep(static_cast<uint8_t>(code), marks[i])) continue;
      points.insert(points.end(), kSmallStrokeFont.points + lines[i].first,
                    kSmallStrokeFont.points + lines[i].end);
    }
  }
  font.start[256] = static_cast<uint32_t>(points.size());
  font.points = points.data();
  TextMask mask;
  graphics::detail::RasteriseText(
      font, graphics::detail::ScaleFor(graphics::kSmallFont, size, 1, 1, 1, 1), 20, 20, text, 640,
      480, mask);
  return mask;
}

TextMask DrawWhole(std::string_view text, int size) {
  return DrawPart(text, size, [](uint8_t, bool) { return true; });
}

int InkCount(const TextMask& m) {
  int n = 0;
  for (uint8_t b : m.bits) n += b;
  return n;
}

// Whether some pixel of `a` is on or next to (diagonals included) a pixel of `b`.
bool Touch(const TextMask& a, const TextMask& b) {
  for (int y = a.top; y < a.top + a.height; ++y) {
    for (int x = a.left; x < a.left + a.width; ++x) {
      if (!a.At(x, y)) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (b.At(x + dx, y + dy)) return true;
        }
      }
    }
  }
  return false;
}

// Rows of the mask that hold ink, top to bottom.
std::vector<int> InkRows(const TextMask& m) {
  std::vector<int> rows;
  for (int y = m.top; y < m.top + m.height; ++y) {
    for (int x = m.left; x < m.left + m.width; ++x) {
      if (m.At(x, y)) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

// Every letter with a mark above it: the i and j and the accented letters.
const uint8_t kMarkedLetters[] = {'i',  'j',  0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x88, 0x89, 0x8A,
                                  0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x93, 0x94, 0x95, 0x96, 0x97,
                                  0x98, 0x99, 0x9A, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

TEST(GlyphShapes, MarksKeepAFreePixelAroundThemAboveTheirLetters) {
  for (int size : {6, 7}) {
    for (uint8_t code : kMarkedLetters) {
      const std::string text(1, static_cast<char>(code));
      const TextMask marks = DrawPart(text, size, [](uint8_t, bool isMark) { return isMark; });
      const TextMask letter = DrawPart(text, size, [](uint8_t, bool isMark) { return !isMark; });
      ASSERT_GT(InkCount(marks), 0) << "code " << int{code} << " has no mark";
      ASSERT_GT(InkCount(letter), 0) << "code " << int{code};
      EXPECT_FALSE(Touch(marks, letter)) << "code " << int{code} << " size " << size;
      EXPECT_LT(InkRows(marks).back(), InkRows(letter).front())
          << "code " << int{code} << " size " << size;
    }
  }
}

// "dificultad", "field": the dot of an i or j beside an f, on either side.
TEST(GlyphShapes, DotsOfIAndJStandClearOfANeighbouringF) {
  const std::string pairs[] = {"fi", "if", "fj", "f\xa1", std::string("\x8b") + "f"};
  for (int size : {6, 7}) {
    for (const std::string& text : pairs) {
      const TextMask f = DrawPart(text, size, [](uint8_t code, bool) { return code == 'f'; });
      const TextMask dots =
          DrawPart(text, size, [](uint8_t code, bool isMark) { return code != 'f' && isMark; });
      ASSERT_GT(InkCount(dots), 0) << text;
      EXPECT_FALSE(Touch(f, dots)) << text << " size " << size;
    }
  }
}

// Each level letter on the best-times screen is followed by a colon: its two
// dots must read as two, not as a period.
TEST(GlyphShapes, ColonAndSemicolonDotsStandApartWithTheLowerOnTheBaseline) {
  for (int size : {6, 7}) {
    const int baseline = 20 + graphics::detail::FontHeight(
                                  kSmallStrokeFont, graphics::detail::ScaleFor(graphics::kSmallFont,
                                                                               size, 1, 1, 1, 1));
    const int xHeightTop = InkRows(DrawWhole("x", size)).front();
    for (const char* text : {":", ";"}) {
      const std::vector<int> rows = InkRows(DrawWhole(text, size));
      ASSERT_FALSE(rows.empty());
      int widestGap = 0;
      for (size_t i = 1; i < rows.size(); ++i) {
        widestGap = std::max(widestGap, rows[i] - rows[i - 1] - 1);
      }
      EXPECT_GE(widestGap, 2) << text << " size " << size;
      // The upper dot in the upper half of the x-height.
      EXPECT_LE(2 * rows.front(), xHeightTop + baseline) << text << " size " << size;
      EXPECT_GE(rows.front(), xHeightTop) << text << " size " << size;
      // The colon's lower dot stands on the baseline; the comma hangs below it.
      if (std::string_view(text) == ":") {
        EXPECT_EQ(rows.back(), baseline) << "size " << size;
      } else {
        EXPECT_GT(rows.back(), baseline) << "size " << size;
      }
    }
  }
}

// Whether some row below the top one and above the bottom one has ink only in
// the right half of the glyph's ink: the open upper storey of an a, which an
// o, closed on both sides, has not.
bool OpenOnTheUpperLeft(const TextMask& m) {
  int left = 1 << 20, right = -1;
  for (int y = m.top; y < m.top + m.height; ++y) {
    for (int x = m.left; x < m.left + m.width; ++x) {
      if (m.At(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  const std::vector<int> rows = InkRows(m);
  for (size_t i = 1; i + 1 < rows.size(); ++i) {
    int rowLeft = right;
    for (int x = left; x <= right; ++x) {
      if (m.At(x, rows[i])) {
        rowLeft = x;
        break;
      }
    }
    if (2 * rowLeft > left + right) return true;
  }
  return false;
}

// At size 6 the x-height is eight rows: an a drawn as a bowl against its stem
// came out as a closed box, an o.
TEST(GlyphShapes, TheAAndItsAccentedFormsStayOpenWhereAnOIsClosed) {
  for (int size : {6, 7}) {
    for (uint8_t code :
         {uint8_t{'a'}, uint8_t{0x83}, uint8_t{0x84}, uint8_t{0x85}, uint8_t{0xA0}}) {
      const std::string text(1, static_cast<char>(code));
      const TextMask letter = DrawPart(text, size, [](uint8_t, bool isMark) { return !isMark; });
      EXPECT_TRUE(OpenOnTheUpperLeft(letter)) << "code " << int{code} << " size " << size;
    }
    EXPECT_FALSE(OpenOnTheUpperLeft(DrawWhole("o", size))) << "size " << size;
  }
}

}  // namespace
