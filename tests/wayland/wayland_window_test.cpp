// The Wayland window in a real compositor (wayland_window_test.sh starts
// weston's kiosk shell in Xvfb, the window filling its 640 x 480 output at
// the X screen's top left), driven with xdotool through the X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "host/wayland/wayland_backend.h"

namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::InputQueue;

constexpr uint64_t kMillis = 1000000ull;

class WaylandWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no compositor (run through the script)";
    ASSERT_TRUE(backend_.Connect());
    backend_.OpenScreen("Quick clicks");
    std::vector<uint8_t> grey(640 * 480 * 3, 0x40);
    platform::ComposedFrame frame;
    frame.width = 640;
    frame.height = 480;
    frame.rgb = grey.data();
    backend_.Present(frame);
  }

  // Waits up to `ms` for events; appends them to `got`.
  void Read(int ms, std::vector<InputEvent>& got) {
    const uint64_t deadline = backend_.NowNanos() + static_cast<uint64_t>(ms) * kMillis;
    while (backend_.NowNanos() < deadline) {
      backend_.WaitEvents(queue_, deadline);
      while (!queue_.Empty()) {
        got.push_back(queue_.Front());
        queue_.Pop();
      }
    }
  }

  // Enters the window at the middle of the picture until the pointer arrives
  // there: weston may pass over a move that does not cross into its window.
  bool PointerInside() {
    for (int tries = 0; tries < 30; ++tries) {
      if (std::system("xdotool mousemove 1023 767 && xdotool mousemove 320 240") != 0) return false;
      std::vector<InputEvent> got;
      Read(200, got);
      for (const InputEvent& e : got) {
        if (e.kind == InputKind::kPointerMove && e.x > 310 && e.x < 330) return true;
      }
    }
    return false;
  }

  platform::WaylandBackend backend_{"zandovelix"};
  InputQueue queue_;
};

// A burst of quick clicks arrives click by click, each press before its
// release, none lost, all where the pointer rests.
TEST_F(WaylandWindow, AQuickBurstOfClicksArrivesClickByClick) {
  ASSERT_TRUE(PointerInside());
  constexpr int kClicks = 8;
  ASSERT_EQ(std::system("xdotool click --repeat 8 --delay 1 1"), 0);
  std::vector<InputEvent> buttons;
  for (int waited = 0; waited < 50 && static_cast<int>(buttons.size()) < 2 * kClicks; ++waited) {
    std::vector<InputEvent> got;
    Read(100, got);
    for (const InputEvent& e : got) {
      if (e.kind == InputKind::kButtonDown || e.kind == InputKind::kButtonUp) buttons.push_back(e);
      if (e.kind == InputKind::kPointerMove) {
        EXPECT_NEAR(e.x, 320, 1);
        EXPECT_NEAR(e.y, 240, 1);
      }
    }
  }
  ASSERT_EQ(static_cast<int>(buttons.size()), 2 * kClicks);
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i].kind, i % 2 == 0 ? InputKind::kButtonDown : InputKind::kButtonUp) << i;
    EXPECT_EQ(buttons[i].button, 0) << i;
    EXPECT_NE(buttons[i].stampNanos, platform::kNoStamp) << i;
    if (i > 0) {
      EXPECT_GE(buttons[i].stampNanos, buttons[i - 1].stampNanos) << i;
    }
  }
}

// The right button and the middle one keep their numbers.
TEST_F(WaylandWindow, EachButtonKeepsItsNumber) {
  ASSERT_TRUE(PointerInside());
  ASSERT_EQ(std::system("xdotool click 3 && xdotool click 2 && xdotool click 1"), 0);
  std::vector<uint8_t> pressed;
  for (int waited = 0; waited < 50 && pressed.size() < 3; ++waited) {
    std::vector<InputEvent> got;
    Read(100, got);
    for (const InputEvent& e : got) {
      if (e.kind == InputKind::kButtonDown) pressed.push_back(e.button);
    }
  }
  EXPECT_EQ(pressed, (std::vector<uint8_t>{1, 2, 0}));
}

}  // namespace
