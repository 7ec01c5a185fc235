// A scripted machine with the graphics open, and readers of the ink that a
// text leaves on the framebuffer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

// Where the non-zero pixels of the screen lie; empty when there are none.
struct InkBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

inline InkBox FindInk() {
  const platform::VideoState& v = platform::Video();
  InkBox box;
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) {
      if (v.pixels[y * platform::kScreenWidth + x] == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

inline std::vector<uint8_t> Screen() {
  const uint8_t* p = platform::Video().pixels;
  return std::vector<uint8_t>(p, p + sizeof platform::Video().pixels);
}

// Every pixel a colour that varies in both directions, so that a lost or
// doubled pixel shows.
inline void PaintTexture() {
  platform::VideoState& v = platform::VideoForTests();
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) {
      v.pixels[y * platform::kScreenWidth + x] = static_cast<uint8_t>((x * 7 + y * 3 + x / 5) % 16);
    }
  }
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics::ResetGraphicsState();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
  }

  platform::ScriptedMachine machine;
};
