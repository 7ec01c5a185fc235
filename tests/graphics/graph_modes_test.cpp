// Detection, opening and closing the graphics, and what a mode set resets.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics_fixture.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_state.h"
#include "platform/mouse_driver.h"
#include "platform/testing/model_probes.h"
#include "platform/video.h"

namespace {

TEST(GraphModes, DetectionFollowsTheDisplay) {
  for (bool display : {true, false}) {
    platform::ScriptedMachine m;
    m->displayAvailable = display;
    int driver = 0, mode = -1;
    DetectGraph(driver, mode);
    EXPECT_EQ(driver, display ? kVgaDriver : kDetectFailed);
    if (display) {
      EXPECT_EQ(mode, kVgaHi);
    }
  }
}

TEST(GraphModes, InitGraphOpensTheTitledScreenInItsModeAndCloseGraphEndsIt) {
  struct Case {
    int mode, height;
  } cases[] = {{kVgaLo, 200}, {kVgaHi, 480}};
  for (const Case& c : cases) {
    platform::ScriptedMachine m;
    ResetGraphicsState();
    RegisterBGIdriver();
    RegisterBGIfont(kSmallFont);
    RegisterBGIfont(kBoldFont);
    SetGraphWindowTitle("Mines \x81");
    InitGraph(kVgaDriver, c.mode, "");
    EXPECT_TRUE(m->ScreenOpen());
    EXPECT_EQ(m->WindowTitle(), "Mines \x81");
    EXPECT_EQ(GetGraphMode(), c.mode);
    EXPECT_EQ(platform::Video().height, c.height);
    EXPECT_EQ(graphics_detail::State().viewBottom, c.height - 1);
    CloseGraph();
    EXPECT_FALSE(m->ScreenOpen());
    EXPECT_EQ(platform::Video().mode, platform::kTextMode);
  }
}

using GraphModesTest = GraphicsTest;

TEST_F(GraphModesTest, SetGraphModeClearsTheScreenAndResetsEverySetting) {
  PaintTexture();
  SetViewPort(10, 20, 300, 150, 0);
  MoveTo(33, 44);
  SetPalette(3, 50);
  SetRGBPalette(2, 9, 9, 9);
  SetColor(4);
  SetFillStyle(kEmptyFill, 7);
  SetWriteMode(kXorPut);
  SetLineStyle(kSolidLine, 0, kThickWidth);
  SetTextStyle(kBoldFont, kHorizDir, 0);
  SetUserCharSize(5, 2, 3, 2);
  SetTextJustify(kCenterText, kCenterText);
  platform::MouseDriverShow();
  ASSERT_TRUE(platform::PointerVisible());

  SetGraphMode(kVgaLo);
  graphics_detail::GraphicsState fresh;
  fresh.viewBottom = 199;
  const graphics_detail::GraphicsState& now = graphics_detail::State();
  EXPECT_EQ(std::memcmp(&now, &fresh, sizeof fresh), 0);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetGraphMode(), kVgaLo);
  EXPECT_FALSE(platform::PointerVisible());
  int lit = 0;
  for (uint8_t p : platform::Video().pixels) lit += p != 0;
  EXPECT_EQ(lit, 0);
  const platform::VideoState changed = platform::Video();
  platform::LoadDefaultPalette();
  EXPECT_EQ(std::memcmp(changed.palette, platform::Video().palette, 16), 0);
  EXPECT_EQ(std::memcmp(changed.dac, platform::Video().dac, sizeof changed.dac), 0);

  // Drawing after the reset uses the defaults: colour 15 solid fill, copied.
  Bar(0, 0, 3, 3);
  EXPECT_EQ(At(3, 3), 15);
}

TEST_F(GraphModesTest, ClearDeviceBlanksTheScreenAndHomesThePosition) {
  PaintTexture();
  SetViewPort(50, 50, 100, 100, 0);
  MoveTo(5, 6);
  platform::VideoForTests().dirty = false;
  ClearDevice();
  int lit = 0;
  for (uint8_t p : platform::Video().pixels) lit += p != 0;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  EXPECT_TRUE(platform::Video().dirty);
  EXPECT_EQ(graphics_detail::State().viewLeft, 50);  // the viewport stays
}

TEST_F(GraphModesTest, PositionMovesAbsolutelyAndRelatively) {
  MoveTo(10, 20);
  MoveRel(-15, 7);
  EXPECT_EQ(GetX(), -5);
  EXPECT_EQ(GetY(), 27);
}

}  // namespace
