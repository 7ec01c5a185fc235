// The video model's power-on tables and colour expansion.
#include "pc/video.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/scripted/scripted_backend.h"

namespace {

TEST(Video, SixBitIntensitiesExpandOverTheWholeByteRange) {
  // Expansion may miss the rounded value by one, but must rise strictly so that all 64 intensities
  // stay distinct.
  for (int v = 0; v < 64; ++v) {
    int exact = static_cast<int>(std::lround(v * 255.0 / 63.0));
    EXPECT_NEAR(platform::Expand6To8(static_cast<uint8_t>(v)), exact, 1) << v;
    if (v > 0) {
      EXPECT_GT(platform::Expand6To8(static_cast<uint8_t>(v)),
                platform::Expand6To8(static_cast<uint8_t>(v - 1)));
    }
  }
  // Multiplying by four would give 172 here and 252 for 63, short of full white.
  EXPECT_EQ(platform::Expand6To8(43), 174);
  EXPECT_EQ(platform::Expand6To8(63), 255);
}

TEST(Video, PowerOnPaletteShowsTheSixteenStandardColours) {
  platform::ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x200);
  const platform::VideoState& v = platform::Video();
  // A pixel's colour number picks a palette entry, which names a DAC register: colour 6 goes
  // through register 20 and colours 8 to 15 through 56 to 63.
  const uint8_t registers[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(v.palette[i], registers[i]);
  // DAC components run from 0 to 63, not 255; register 20 holds 42, 21, 0, the brown of colour 6.
  const struct {
    int dac;
    uint8_t r, g, b;
  } colours[] = {{0, 0, 0, 0},     {1, 0, 0, 42},    {20, 42, 21, 0},  {7, 42, 42, 42},
                 {56, 21, 21, 21}, {62, 63, 63, 21}, {63, 63, 63, 63}, {60, 63, 21, 21}};
  for (const auto& c : colours) {
    EXPECT_EQ(v.dac[c.dac][0], c.r) << "DAC " << c.dac;
    EXPECT_EQ(v.dac[c.dac][1], c.g) << "DAC " << c.dac;
    EXPECT_EQ(v.dac[c.dac][2], c.b) << "DAC " << c.dac;
  }
  EXPECT_EQ(v.width, 640);
  EXPECT_EQ(v.height, 200);
}

}  // namespace
