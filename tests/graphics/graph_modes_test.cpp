// Detection, opening and closing the graphics, and what a mode set resets.
#include <gtest/gtest.h>

#include <cstring>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "graphics_fixture.h"
#include "pc/mouse_driver.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

// Each pass builds a new scripted machine, so the display setting of one pass cannot reach the
// next. The mode is checked only when a display is found; after a failed detection the test makes
// no demand on its value.
TEST(GraphModes, DetectionFollowsTheDisplay) {
  for (bool display : {true, false}) {
    platform::ScriptedMachine m;
    m->displayAvailable = display;
    int driver = 0, mode = -1;
    graphics::DetectGraph(driver, mode);
    EXPECT_EQ(driver, display ? graphics::kVgaDriver : graphics::kDetectFailed);
    if (display) {
      EXPECT_EQ(mode, graphics::kVgaHi);
    }
  }
}

TEST(GraphModes, InitGraphOpensTheTitledScreenInItsModeAndCloseGraphEndsIt) {
  struct Case {
    int mode, height;
  } cases[] = {{graphics::kVgaLo, 200}, {graphics::kVgaHi, 480}};
  for (const Case& c : cases) {
    platform::ScriptedMachine m;
    // The graphics state is reached through a global accessor and is not part of the scripted
    // machine, so it is reset by hand before each case. The fixture does the same in SetUp, but
    // this test does not use the fixture.
    graphics::ResetGraphicsState();
    graphics::RegisterBGIdriver();
    graphics::RegisterBGIfont(graphics::kSmallFont);
    graphics::RegisterBGIfont(graphics::kBoldFont);
    graphics::SetGraphWindowTitle("Mines \x81");
    graphics::InitGraph(graphics::kVgaDriver, c.mode, "");
    EXPECT_TRUE(m->ScreenOpen());
    // The byte 0x81 is outside ASCII; it must reach the window title unchanged, with no conversion
    // on the way.
    EXPECT_EQ(m->WindowTitle(), "Mines \x81");
    EXPECT_EQ(graphics::GetGraphMode(), c.mode);
    EXPECT_EQ(platform::Video().height, c.height);
    // The viewport's bottom is the last row, not the height: 199 for the 200-row mode and 479 for
    // the 480-row one.
    EXPECT_EQ(graphics::detail::State().viewBottom, c.height - 1);
    graphics::CloseGraph();
    EXPECT_FALSE(m->ScreenOpen());
    EXPECT_EQ(platform::Video().mode, platform::kTextMode);
  }
}

using GraphModesTest = GraphicsTest;

// The calls before the mode set move the settings off their defaults, so that one the reset misses
// shows up in the comparisons below.
TEST_F(GraphModesTest, SetGraphModeClearsTheScreenAndResetsEverySetting) {
  PaintTexture();
  graphics::SetViewPort(10, 20, 300, 150, 0);
  graphics::MoveTo(33, 44);
  graphics::SetPalette(3, 50);
  graphics::SetRGBPalette(2, 9, 9, 9);
  graphics::SetColor(4);
  graphics::SetFillStyle(graphics::kEmptyFill, 7);
  graphics::SetWriteMode(graphics::kXorPut);
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kThickWidth);
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, 0);
  graphics::SetUserCharSize(5, 2, 3, 2);
  graphics::SetTextJustify(graphics::kCenterText, graphics::kCenterText);
  platform::MouseDriverShow();
  // Without this check the later test for a hidden pointer would also pass if the pointer had
  // never been shown.
  ASSERT_TRUE(platform::PointerVisible());

  graphics::SetGraphMode(graphics::kVgaLo);
  graphics::detail::GraphicsState fresh;
  // A default-constructed state matches the 480-row mode, so the bottom row is the one field to
  // adjust for 200 rows.
  fresh.viewBottom = 199;
  const graphics::detail::GraphicsState& now = graphics::detail::State();
  // Comparing raw bytes covers every field, including any added to the state later; padding bytes
  // count as well.
  EXPECT_EQ(std::memcmp(&now, &fresh, sizeof fresh), 0);
  EXPECT_EQ(graphics::GetX(), 0);
  EXPECT_EQ(graphics::GetY(), 0);
  EXPECT_EQ(graphics::GetColor(), 15);
  EXPECT_EQ(graphics::GetGraphMode(), graphics::kVgaLo);
  EXPECT_FALSE(platform::PointerVisible());
  // The loop runs over the whole pixel array, so rows below the 200 now shown must be zero too.
  int lit = 0;
  for (uint8_t p : platform::Video().pixels) lit += p != 0;
  EXPECT_EQ(lit, 0);
  // This must be a copy: LoadDefaultPalette rewrites the live registers, and a reference would end
  // up being compared with itself.
  const platform::VideoState changed = platform::Video();
  platform::LoadDefaultPalette();
  EXPECT_EQ(std::memcmp(changed.palette, platform::Video().palette, 16), 0);
  EXPECT_EQ(std::memcmp(changed.dac, platform::Video().dac, sizeof changed.dac), 0);

  // Drawing after the reset uses the defaults: colour 15 solid fill, copied.
  graphics::Bar(0, 0, 3, 3);
  EXPECT_EQ(At(3, 3), 15);
}

TEST_F(GraphModesTest, ClearDeviceBlanksTheScreenAndHomesThePosition) {
  PaintTexture();
  graphics::SetViewPort(50, 50, 100, 100, 0);
  graphics::MoveTo(5, 6);
  // Cleared first, so that the flag found set below can only come from ClearDevice.
  platform::VideoForTests().dirty = false;
  graphics::ClearDevice();
  // The viewport covers only a small square here, yet the count takes in the whole framebuffer:
  // clearing is not limited to the viewport.
  int lit = 0;
  for (uint8_t p : platform::Video().pixels) lit += p != 0;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(graphics::GetX(), 0);
  EXPECT_EQ(graphics::GetY(), 0);
  EXPECT_TRUE(platform::Video().dirty);
  EXPECT_EQ(graphics::detail::State().viewLeft, 50);  // the viewport stays
}

TEST_F(GraphModesTest, PositionMovesAbsolutelyAndRelatively) {
  graphics::MoveTo(10, 20);
  // 10 - 15 gives -5 and 20 + 7 gives 27; the position may leave the screen and is not clamped to
  // 0.
  graphics::MoveRel(-15, 7);
  EXPECT_EQ(graphics::GetX(), -5);
  EXPECT_EQ(graphics::GetY(), 27);
}

}  // namespace
