// The bold font is an outline font whose letters the title fills from seed
// points up to the outline colour: every contour must close, and at the
// title's size a fill from inside a letter must fill exactly that letter's
// body.
#include <set>
#include <string>

#include "bgi/text_font.h"
#include "bgi/text_interior.h"
#include "bgi/text_metrics.h"
#include "lang/edition_tables.h"
#include "lang/message_id.h"
#include "support/editions.h"
#include "text_fixture.h"

namespace {

using graphics::detail::FontPoint;
using graphics::detail::kBoldStrokeFont;

const auto& kEditions = test_support::kEditionTables;
constexpr int kTitleTop = 35;
constexpr int kOutline = 15;
constexpr int kFill = 4;

// The contours of a glyph with their signed areas (outer contours and holes
// turn opposite ways).
std::vector<long long> ContourAreas(uint8_t code) {
  std::vector<long long> areas;
  const FontPoint* p = kBoldStrokeFont.points;
  for (uint32_t i = kBoldStrokeFont.start[code]; i < kBoldStrokeFont.start[code + 1]; ++i) {
    if (p[i].draw == 0) {
      areas.push_back(0);
      continue;
    }
    areas.back() +=
        static_cast<long long>(p[i - 1].x) * p[i].y - static_cast<long long>(p[i].x) * p[i - 1].y;
  }
  return areas;
}

std::set<uint8_t> TitleLetters() {
  std::set<uint8_t> letters;
  for (const lang::EditionTables* e : kEditions) {
    for (const char* c = e->text(TITLE_WORD); *c != '\0'; ++c) {
      letters.insert(static_cast<uint8_t>(*c));
    }
  }
  return letters;
}

class BoldOutline : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    graphics::SetGraphMode(graphics::kVgaLo);
    graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
    graphics::SetUserCharSize(5, 2, 3, 2);
  }
};

TEST_F(BoldOutline, EveryContourEndsOnItsFirstPoint) {
  int glyphs = 0;
  for (int code = 0; code < 256; ++code) {
    const uint32_t first = kBoldStrokeFont.start[code], end = kBoldStrokeFont.start[code + 1];
    if (first == end) continue;
    ++glyphs;
    const FontPoint* p = kBoldStrokeFont.points;
    ASSERT_EQ(p[first].draw, 0) << "code " << code;
    uint32_t contourStart = first;
    for (uint32_t i = first + 1; i <= end; ++i) {
      if (i < end && p[i].draw != 0) continue;
      const FontPoint& a = p[contourStart];
      const FontPoint& b = p[i - 1];
      EXPECT_GE(i - contourStart, 4u) << "code " << code;
      EXPECT_TRUE(a.x == b.x && a.y == b.y) << "code " << code << " contour at " << contourStart;
      contourStart = i;
    }
  }
  EXPECT_GE(glyphs, 95);  // at least printable ASCII
}

// Each letter of the five title words, drawn at the title's size at two
// places (the pixel rounding differs), filled from a point inside each of its
// closed parts: the fill stays inside the letter, never reaches the screen's
// corner, and covers the whole part. Each part filled separately is one outer
// contour of the glyph, so no part is pinched in two.
TEST_F(BoldOutline, AFillFromInsideATitleLetterFillsThatLetterOnly) {
  const graphics::detail::StrokeFont& font = graphics::detail::CurrentFont();
  const graphics::detail::TextScale scale = graphics::detail::CurrentScale();
  for (uint8_t code : TitleLetters()) {
    int outerContours = 0;
    for (long long area : ContourAreas(code))
      outerContours += area < 0;  // TrueType outers turn clockwise
    for (int x : {20, 333}) {
      graphics::ClearDevice();
      graphics::SetColor(kOutline);
      graphics::OutTextXY(x, kTitleTop, std::string(1, static_cast<char>(code)));
      const auto regions =
          graphics::detail::GlyphInterior(font, scale, x, kTitleTop, code, 640, 200);
      ASSERT_EQ(static_cast<int>(regions.size()), outerContours)
          << "letter " << code << " at " << x;
      int inside = 0;
      graphics::SetFillStyle(graphics::kSolidFill, kFill);
      for (const graphics::detail::InteriorRegion& r : regions) {
        ASSERT_EQ(platform::PixelAt(r.seedX, r.seedY), 0);
        graphics::FloodFill(r.seedX, r.seedY, kOutline);
        inside += r.pixels;
      }
      int filled = 0;
      for (int py = 0; py < 200; ++py) {
        for (int px = 0; px < 640; ++px) {
          if (platform::PixelAt(px, py) != kFill) continue;
          ++filled;
          ASSERT_TRUE(graphics::detail::InsideGlyph(font, scale, x, kTitleTop, code, px, py))
              << "letter " << code << " at " << x << " filled (" << px << ", " << py << ")";
        }
      }
      EXPECT_EQ(platform::PixelAt(0, 0), 0) << "letter " << code;
      EXPECT_EQ(platform::PixelAt(639, 199), 0) << "letter " << code;
      EXPECT_EQ(filled, inside) << "letter " << code << " at " << x;
    }
  }
}

// Each title word drawn from x = 20 with its top at y = 35 stays inside the
// 640-pixel width, the widest nearly filling it, and keeps its ink in the
// rows that the title screen's 56-pixel scroll leaves above the credit line
// at y = 72.
TEST_F(BoldOutline, TitleWordsFillTheWidthAndStayAboveTheCreditLineAfterTheScroll) {
  int widest = 0;
  for (const lang::EditionTables* e : kEditions) {
    const std::string word = e->text(TITLE_WORD);
    graphics::ClearDevice();
    graphics::OutTextXY(20, kTitleTop, word);
    const InkBox ink = FindInk();
    EXPECT_LE(20 + graphics::TextWidth(word), 640) << word;
    EXPECT_LT(ink.right, 640) << word;
    EXPECT_GE(ink.top, 56) << word;
    EXPECT_LE(ink.bottom, 127) << word;
    EXPECT_GE(ink.bottom - ink.top, 50) << word;
    widest = std::max(widest, ink.right);
  }
  EXPECT_GE(widest, 600);
}

}  // namespace
