// The composed frame (colour indices through the palette and DAC, the pointer
// drawn in) must always equal a full conversion, however little changed since
// the last one.
#include <gtest/gtest.h>

#include <random>

#include "machine/mouse.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/scripted/scripted_backend.h"
#include "platform/video.h"

namespace {

// The picture as the player must see it, worked out pixel by pixel.
void ExpectFrameMatchesTheScreen(int step) {
  const platform::VideoState& v = platform::Video();
  const platform::ComposedFrame f = platform::ComposeFrame();
  ASSERT_EQ(f.height, v.height);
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
  for (int step = 0; step < 40; ++step) {
    platform::VideoState& v = platform::Video();
    switch (random() % 5) {
      case 0:  // a few pixels
        for (int i = 0; i < 20; ++i) v.pixels[random() % (640 * v.height)] = random() % 16;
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
    ExpectFrameMatchesTheScreen(step);
  }
}

}  // namespace
