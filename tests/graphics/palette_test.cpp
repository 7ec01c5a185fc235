// Palette and DAC register changes on the video model.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "bgi/graphics.h"
#include "graphics_fixture.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

using PaletteTest = GraphicsTest;

// Each case predicts the complete palette and DAC by editing a copy taken before the call, then
// compares both tables in full. A write to a wrong register therefore fails as surely as a missing
// one.
TEST_F(PaletteTest, CallsSetTheirRegistersAndNothingElse) {
  struct Case {
    const char* name;
    void (*call)();
    // For the background this shows that entry 0 receives the value held in the chosen entry, not
    // its index: after entry 4 is set to 33, choosing 4 puts 33 in entry 0.
    std::vector<std::pair<int, int>> palette;  // registers expected to change, and to what
    int dacIndex;                              // -1: no DAC register changes
    uint8_t rgb[3];
  } cases[] = {
      {"background from entry 1", [] { graphics::SetBkColor(1); }, {{0, 1}}, -1, {}},
      {"background follows a changed entry",
       [] { graphics::SetPalette(4, 33), graphics::SetBkColor(4); },
       {{4, 33}, {0, 33}},
       -1,
       {}},
      {"palette entry", [] { graphics::SetPalette(3, 60); }, {{3, 60}}, -1, {}},
      {"palette entry 15", [] { graphics::SetPalette(15, 0); }, {{15, 0}}, -1, {}},
      {"DAC register", [] { graphics::SetRGBPalette(7, 10, 20, 63); }, {}, 7, {10, 20, 63}},
      {"high DAC register", [] { graphics::SetRGBPalette(255, 1, 2, 3); }, {}, 255, {1, 2, 3}},
      {"palette index out of range",
       [] { graphics::SetPalette(16, 5), graphics::SetPalette(-1, 5); },
       {},
       -1,
       {}},
      {"DAC index out of range", [] { graphics::SetRGBPalette(256, 5, 5, 5); }, {}, -1, {}},
      {"background out of range", [] { graphics::SetBkColor(16); }, {}, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting the mode reloads the default registers, so a change made by one case does not carry
    // over into the next.
    graphics::SetGraphMode(graphics::kVgaHi);
    // A copy is needed here, while the state read after the call can be a reference to the live
    // one.
    platform::VideoState expected = platform::Video();
    platform::VideoForTests().dirty = false;
    c.call();
    const platform::VideoState& after = platform::Video();
    for (const auto& [index, value] : c.palette)
      expected.palette[index] = static_cast<uint8_t>(value);
    if (c.dacIndex >= 0) std::memcpy(expected.dac[c.dacIndex], c.rgb, 3);
    EXPECT_EQ(std::memcmp(expected.palette, after.palette, sizeof expected.palette), 0);
    EXPECT_EQ(std::memcmp(expected.dac, after.dac, sizeof expected.dac), 0);
    // The dirty flag is required only where a register should change; for the out-of-range cases
    // it is left unchecked.
    if (!c.palette.empty() || c.dacIndex >= 0) {
      EXPECT_TRUE(after.dirty);
    }
  }
}

}  // namespace
