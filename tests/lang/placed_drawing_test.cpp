// Drawing a text at its placement: the alignment is set for that one text and
// left and top are in force again afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_profile.h"
#include "pc/video.h"

namespace {

// Compares whole screens pixel by pixel: a text drawn by DrawPlaced against the same text drawn
// with the justification set by hand. The fixture starts graphics mode and picks the font before
// each test, and Clear gives each drawing an empty page with left and top in force. Screen copies
// the pixels, so a picture outlives the next Clear.
std::vector<uint8_t> Screen() {
  const platform::VideoState& v = platform::Video();
  return std::vector<uint8_t>(v.pixels, v.pixels + 640 * 480);
}

class PlacedDrawing : public testing::Test {
 protected:
  void SetUp() override {
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  }
  static void Clear() {
    graphics::ClearDevice();
    graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  }
  // Constructed before SetUp runs, so the machine exists when InitGraph is called.
  platform::ScriptedMachine machine_;
};

TEST_F(PlacedDrawing, EachAlignmentDrawsAsTheLibraryJustifiesIt) {
  struct Case {
    Align align;
    int justify;
  };
  const Case cases[] = {{Align::kLeft, graphics::kLeftText},
                        {Align::kCentre, graphics::kCenterText},
                        {Align::kRight, graphics::kRightText}};
  for (const Case& c : cases) {
    Clear();
    // Whatever justification an earlier screen left behind does not count.
    graphics::SetTextJustify(
        c.justify == graphics::kLeftText ? graphics::kRightText : graphics::kLeftText,
        graphics::kTopText);
    DrawPlaced({c.align, 320, 100}, "Level C");
    graphics::OutTextXY(320, 200, "after");  // must come out left-justified again
    const std::vector<uint8_t> placed = Screen();

    Clear();
    graphics::SetTextJustify(c.justify, graphics::kTopText);
    graphics::OutTextXY(320, 100, "Level C");
    // Without this reset the second text would follow c.justify, and the reference would no longer
    // show left and top restored.
    graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
    graphics::OutTextXY(320, 200, "after");
    const std::vector<uint8_t> expected = Screen();
    EXPECT_EQ(placed, expected) << "alignment " << static_cast<int>(c.align);
  }
}

TEST_F(PlacedDrawing, DifferentAlignmentsPutTheTextInDifferentPlaces) {
  auto leftmostInk = [](Align align) {
    Clear();
    DrawPlaced({align, 320, 100}, "Level C");
    const std::vector<uint8_t> s = Screen();
    // Columns run in the outer loop, so the first ink met is the leftmost in the band of rows 90
    // to 139.
    for (int x = 0; x < 640; ++x) {
      for (int y = 90; y < 140; ++y) {
        if (s[y * 640 + x] != 0) return x;
      }
    }
    return -1;
  };
  const int width = graphics::TextWidth("Level C");
  // With a width of 21 the expected edges are 320, 310 and 299, so the tolerances of 3 cannot
  // overlap.
  ASSERT_GT(width, 20);
  EXPECT_NEAR(leftmostInk(Align::kLeft), 320, 3);
  EXPECT_NEAR(leftmostInk(Align::kCentre), 320 - width / 2, 3);
  EXPECT_NEAR(leftmostInk(Align::kRight), 320 - width, 3);
}

TEST_F(PlacedDrawing, AnAbsentTextDrawsNothing) {
  Clear();
  const std::vector<uint8_t> before = Screen();
  DrawPlaced({Align::kCentre, 320, 100}, nullptr);
  // Comparing the full screen catches a stray pixel anywhere, not just near the placement.
  EXPECT_EQ(Screen(), before);
}

}  // namespace
