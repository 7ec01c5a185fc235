// Calls whose arguments lie outside what the library takes change nothing:
// no setting, no register, no pixel, no byte of the caller's buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "graphics_fixture.h"
#include "pc/video.h"

namespace {

using RefusalsTest = GraphicsTest;

// Everything a refused call could have touched.
struct Everything {
  // Settings and setup are held by value, so a later call cannot alter a snapshot already taken.
  graphics::detail::GraphicsState settings;
  graphics::detail::SetupRecord setup;
  int mode;
  uint8_t palette[16];
  uint8_t dac[256][3];
  std::vector<uint8_t> pixels;
};

// Two results of this function, taken around a call, are what the test compares. The arrays start
// out empty in the initializer and are filled from the live video state just below.
Everything Now() {
  Everything e{
      graphics::detail::State(), graphics::detail::Setup(), graphics::GetGraphMode(), {}, {}, {}};
  std::memcpy(e.palette, platform::Video().palette, sizeof e.palette);
  std::memcpy(e.dac, platform::Video().dac, sizeof e.dac);
  const uint8_t* p = platform::Video().pixels;
  // The pixels are an array of bytes inside the video state, so sizeof gives their number and the
  // whole framebuffer is copied, whatever the mode.
  e.pixels.assign(p, p + sizeof platform::Video().pixels);
  return e;
}

TEST_F(RefusalsTest, OutOfRangeCallsChangeNothing) {
  const struct {
    const char* name;
    void (*call)();
  } cases[] = {
      {"line thickness 2", [] { graphics::SetLineStyle(graphics::kSolidLine, 0x5555, 2); }},
      {"line thickness 0", [] { graphics::SetLineStyle(graphics::kSolidLine, 0x5555, 0); }},
      {"user size with a zero divisor", [] { graphics::SetUserCharSize(5, 0, 3, 2); }},
      {"user size with a negative factor", [] { graphics::SetUserCharSize(5, 2, -3, 2); }},
      {"justification 3 across", [] { graphics::SetTextJustify(3, graphics::kTopText); }},
      {"justification 3 down", [] { graphics::SetTextJustify(graphics::kLeftText, 3); }},
      {"mode 1", [] { graphics::SetGraphMode(1); }},
      {"InitGraph in mode 3", [] { graphics::InitGraph(graphics::kVgaDriver, 3, ""); }},
      {"a font number of no font", [] { graphics::RegisterBGIfont(3); }},
      {"a block shorter than its header",
       [] {
         // Three bytes cannot hold even the four bytes of width and height that open a block, so
         // there is no size to draw by.
         const uint8_t block[3] = {0, 0, 0};
         graphics::PutImage(10, 10, block, graphics::kCopyPut);
       }},
      {"a flood fill seeded off the screen", [] { graphics::FloodFill(-1, 5, 15); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode set has to come first, because it clears the screen and resets the settings that
    // the next lines establish.
    graphics::SetGraphMode(graphics::kVgaHi);
    PaintTexture();
    // These values differ from the defaults, so a refused call that fell back to a default instead
    // of leaving the setting alone would be noticed. The position is moved off the origin for the
    // same reason.
    graphics::SetColor(5);
    graphics::SetFillStyle(graphics::kSolidFill, 9);
    graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kThickWidth);
    graphics::SetTextJustify(graphics::kCenterText, graphics::kTopText);
    graphics::MoveTo(17, 23);
    const Everything before = Now();
    c.call();
    const Everything after = Now();
    EXPECT_EQ(std::memcmp(&after.settings, &before.settings, sizeof before.settings), 0);
    EXPECT_EQ(std::memcmp(&after.setup, &before.setup, sizeof before.setup), 0);
    // Guards the refused mode numbers in particular: the screen must stay in the mode set at the
    // top of the loop.
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(std::memcmp(after.palette, before.palette, sizeof before.palette), 0);
    EXPECT_EQ(std::memcmp(after.dac, before.dac, sizeof before.dac), 0);
    EXPECT_TRUE(after.pixels == before.pixels);
  }
}

// A side over 65536 pixels cannot be held by the block's header: GetImage
// writes nothing at all, not even the header.
TEST_F(RefusalsTest, GetImageOfAnUnstorableSizeWritesNothing) {
  // The filler lets the count below prove that all 64 bytes were left alone.
  std::vector<uint8_t> buffer(64, 0xA5);
  // Both corners are inclusive, so 0 to 65536 is 65537 pixels. The header keeps width - 1 in two
  // bytes, which reach 65535 at most. The next call does the same for the height, with 65538 rows
  // and the second corner above the first.
  graphics::GetImage(0, 0, 65536, 0, buffer);
  graphics::GetImage(0, 0, 0, -65537, buffer);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xA5), 64);
  // One pixel narrower fits: 65536 - 1 is 0xFFFF, hence 0xFF in both the low and the high byte.
  // The full image needs far more than 64 bytes, so only its beginning is written.
  graphics::GetImage(0, 0, 65535, 0, buffer);
  EXPECT_EQ(buffer[0], 0xFF) << "65536 wide is the widest that is stored";
  EXPECT_EQ(buffer[1], 0xFF);
}

}  // namespace
