// A scripted machine with the graphics open in 640 x 480, and small readers of
// the framebuffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics::ResetGraphicsState();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
  }

  static uint8_t At(int x, int y) { return platform::PixelAt(x, y); }

  static std::vector<uint8_t> Snapshot() {
    const uint8_t* p = platform::Video().pixels;
    return std::vector<uint8_t>(p, p + sizeof platform::Video().pixels);
  }

  // Pixels of the whole framebuffer (every row of the 480 it holds) that
  // differ from a snapshot.
  static int Changed(const std::vector<uint8_t>& before) {
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += platform::Video().pixels[i] != before[i];
    return changed;
  }

  // Paints every screen pixel with a colour that varies in both directions,
  // so that misplaced or lost pixels show.
  static void PaintTexture() {
    platform::VideoState& v = platform::VideoForTests();
    for (int y = 0; y < v.height; ++y) {
      for (int x = 0; x < v.width; ++x) {
        v.pixels[y * platform::kScreenWidth + x] =
            static_cast<uint8_t>((x * 7 + y * 3 + x / 5) % 16);
      }
    }
  }

  platform::ScriptedMachine machine;
};
