/*
 * Keeps one mouse state that the input poll writes and the program's mouse calls read. The pointer
 * is stored in picture units and turned into mode pixels at each reading, so a mode change needs
 * no conversion. Showing, hiding or moving the pointer can mark the frame dirty, while button
 * changes do not.
 */
#include "pc/mouse_driver.h"

#include <algorithm>
#include <cmath>

#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace platform {
namespace {

MouseDriverState g_mouse;
uint32_t g_hideCalls = 0;  // every Hide so far, for tests of where the pointer is hidden

int ToModePixels(double pictureUnits, int pictureExtent, int modeExtent) {
  if (modeExtent <= 0) return 0;
  // Picture y 240 in a mode 200 lines high gives 240 * 200 / 480 = 100. The clamp keeps the result
  // a valid pixel index.
  int v = static_cast<int>(std::floor(pictureUnits * modeExtent / pictureExtent));
  return std::clamp(v, 0, modeExtent - 1);
}

}  // namespace

const char* const kPointerShape[kPointerHeight] = {
    "#          ",  //
    "##         ",  //
    "#.#        ",  //
    "#..#       ",  //
    "#...#      ",  //
    "#....#     ",  //
    "#.....#    ",  //
    "#......#   ",  //
    "#.......#  ",  //
    "#........# ",  //
    "#.....#####",  //
    "#..#..#    ",  //
    "#.# #..#   ",  //
    "##  #..#   ",  //
    "#    #..#  ",  //
    "     ####  ",  //
};

const MouseDriverState& MouseDriver() {
  return g_mouse;
}

void ResetMouseDriverModel() {
  g_mouse = MouseDriverState{};
  g_hideCalls = 0;
}

void MouseDriverSetInstalled(bool installed) {
  g_mouse.installed = installed;
}

uint32_t MouseHideCallsSoFar() {
  return g_hideCalls;
}

bool MouseDriverResetCall() {
  // The position and the held buttons survive this call, unlike in ResetMouseDriverModel.
  g_mouse.visibility = -1;
  g_mouse.releases[0] = g_mouse.releases[1] = g_mouse.releases[2] = 0;
  MarkDirty();
  return g_mouse.installed;
}

void MouseDriverShow() {
  if (g_mouse.visibility < 0) ++g_mouse.visibility;
  MarkDirty();
}

void MouseDriverHide() {
  // Hides nest: two of them take the counter from 0 to -2, and two shows are needed to bring the
  // pointer back.
  --g_mouse.visibility;
  ++g_hideCalls;
  MarkDirty();
}

bool PointerVisible() {
  return g_mouse.installed && g_mouse.visibility >= 0;
}

void MouseDriverModeChanged() {
  g_mouse.visibility = -1;
}

int MouseModeX() {
  return ToModePixels(g_mouse.pictureX, 640, Video().width ? Video().width : 640);
}

int MouseModeY() {
  return ToModePixels(g_mouse.pictureY, 480, Video().height ? Video().height : 480);
}

uint16_t MouseDriverReleases(int button) {
  if (button < 0 || button > 2) return 0;
  uint16_t n = g_mouse.releases[button];
  g_mouse.releases[button] = 0;
  return n;
}

void MouseDriverMoveTo(double pictureX, double pictureY) {
  const int oldX = MouseModeX();
  const int oldY = MouseModeY();
  // The limit lies just short of 640 so that flooring gives pixel 639 at most in a 640-wide mode.
  g_mouse.pictureX = std::clamp(pictureX, 0.0, 639.999);
  g_mouse.pictureY = std::clamp(pictureY, 0.0, 479.999);
  // Only a move to another pixel of the mode changes the picture.
  if (PointerVisible() && (MouseModeX() != oldX || MouseModeY() != oldY)) MarkDirty();
}

void MouseDriverSetButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  uint8_t bit = static_cast<uint8_t>(1 << button);
  bool wasDown = (g_mouse.buttons & bit) != 0;
  if (down) {
    g_mouse.buttons |= bit;
  } else {
    g_mouse.buttons &= static_cast<uint8_t>(~bit);
    // A release counts only if the button was held, so a repeated one adds nothing.
    if (wasDown) ++g_mouse.releases[button];
  }
}

}  // namespace platform
