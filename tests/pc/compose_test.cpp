// The composed frame (colour indices through the palette and DAC, the pointer
// drawn in) must always equal a full conversion, however little changed since
// the last one.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "host/scripted/scripted_backend.h"
#include "pc/machine.h"
#include "pc/mouse_driver.h"
#include "pc/services/mouse.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

// The picture as the player must see it, worked out pixel by pixel; and the
// rows the frame does not name as changed are those of the frame before.
void ExpectFrameMatchesTheScreen(int step, std::vector<uint8_t>& before) {
  const platform::VideoState& v = platform::Video();
  const platform::ComposedFrame f = platform::ComposeFrame();
  ASSERT_EQ(f.height, v.height);
  const size_t rowBytes = 640 * 3;
  if (before.size() == rowBytes * f.height) {
    for (int y = 0; y < f.height; ++y) {
      if (y >= f.firstChangedRow && y <= f.lastChangedRow) continue;
      ASSERT_EQ(std::memcmp(f.rgb + y * rowBytes, before.data() + y * rowBytes, rowBytes), 0)
          << "step " << step << ": row " << y << " changed outside " << f.firstChangedRow << ".."
          << f.lastChangedRow;
    }
  }
  before.assign(f.rgb, f.rgb + rowBytes * f.height);
  const int px = platform::MouseModeX();
  const int py = platform::MouseModeY();
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < 640; ++x) {
      int index = v.pixels[y * 640 + x];
      const int row = y - py, col = x - px;
      if (platform::PointerVisible() && row >= 0 && row < platform::kPointerHeight && col >= 0 &&
          col < platform::kPointerWidth) {
        const char s = platform::kPointerShape[row][col];
        if (s != ' ') index = s == '.' ? 15 : 0;
      }
      for (int c = 0; c < 3; ++c) {
        const uint8_t want = platform::Expand6To8(v.dac[v.palette[index]][c]);
        ASSERT_EQ(f.rgb[(y * 640 + x) * 3 + c], want) << "step " << step << " at " << x << "," << y;
      }
    }
  }
}

TEST(ComposeFrame, PartialChangesGiveTheSamePictureAsAFullConversion) {
  platform::ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x480);
  MouseReset();
  MouseShow();
  std::mt19937 random(7);
  std::vector<uint8_t> before;
  for (int step = 0; step < 40; ++step) {
    platform::VideoState& v = platform::VideoForTests();
    switch (random() % 5) {
      case 0:  // a few pixels, or none
        for (int i = 0; i < (step % 3 ? 20 : 0); ++i)
          v.pixels[random() % (640 * v.height)] = random() % 16;
        break;
      case 1:  // a palette register or a DAC colour
        v.palette[random() % 16] = random() % 64;
        v.dac[random() % 64][random() % 3] = random() % 64;
        break;
      case 2:  // the pointer moves
        platform::MouseDriverMoveTo(random() % 640, random() % 480);
        break;
      case 3:  // the pointer hides or shows
        if (platform::PointerVisible()) {
          MouseHide();
        } else {
          MouseShow();
        }
        break;
      case 4:  // the other mode
        platform::SetVideoMode(v.height == 480 ? platform::kMode640x200 : platform::kMode640x480);
        MouseShow();
        break;
    }
    ExpectFrameMatchesTheScreen(step, before);
  }
}

// A backend need look only at the rows a frame names: a pixel's row, the
// rows the pointer leaves and enters, none when nothing changed.
TEST(ComposeFrame, NamesOnlyTheRowsThatChanged) {
  platform::ScriptedMachine m;
  platform::SetVideoMode(platform::kMode640x480);
  platform::ComposeFrame();
  platform::VideoForTests().pixels[100 * 640 + 7] = 9;
  platform::ComposedFrame f = platform::ComposeFrame();
  EXPECT_EQ(f.firstChangedRow, 100);
  EXPECT_EQ(f.lastChangedRow, 100);
  f = platform::ComposeFrame();
  EXPECT_GT(f.firstChangedRow, f.lastChangedRow) << "nothing changed";
  MouseReset();
  MouseShow();
  platform::MouseDriverMoveTo(0, 200);
  f = platform::ComposeFrame();
  EXPECT_EQ(f.firstChangedRow, 200);
  EXPECT_EQ(f.lastChangedRow, 200 + platform::kPointerHeight - 1);
  platform::MouseDriverMoveTo(0, 300);
  f = platform::ComposeFrame();
  EXPECT_EQ(f.firstChangedRow, 200);
  EXPECT_EQ(f.lastChangedRow, 300 + platform::kPointerHeight - 1);
}

}  // namespace
