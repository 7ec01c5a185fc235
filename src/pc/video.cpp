/*
 * Holds the single video record and the calls that change it. A mode set fixes the size, blanks
 * the pixels and reloads the colours; drawing code then writes through FramebufferRow. The dirty
 * flag links this to presenting: whoever changes the picture sets it, and it is cleared once the
 * frame is shown.
 */
#include "pc/video.h"

#include <cstring>

#include "pc/mouse_driver.h"
#include "pc/testing/model_probes.h"

namespace platform {
namespace {

VideoState g_video;

// EGA colour number n has bits rgbRGB: lower-case bits add 1/3 intensity,
// upper-case bits 2/3.
uint8_t EgaIntensity(int n, int highBit, int lowBit) {
  // Both bits set give 42 + 21 = 63, the 6-bit maximum.
  int v = ((n >> highBit) & 1) * 42 + ((n >> lowBit) & 1) * 21;
  return static_cast<uint8_t>(v);
}

}  // namespace

const VideoState& Video() {
  return g_video;
}

VideoState& VideoForTests() {
  return g_video;
}

uint8_t* FramebufferRow(int y) {
  // Rows are kScreenWidth bytes apart in both graphics modes, so only the height differs between
  // them.
  return g_video.pixels + static_cast<size_t>(y) * kScreenWidth;
}

void ClearFramebuffer() {
  std::memset(g_video.pixels, 0, sizeof g_video.pixels);
}

void ScrollFramebufferUp(int rows) {
  const size_t rowBytes = static_cast<size_t>(kScreenWidth) * rows;
  const size_t screenBytes = static_cast<size_t>(kScreenWidth) * g_video.height;
  // Scrolling by the full height or more leaves nothing to keep; returning here also stops the
  // subtraction below from wrapping around.
  if (rowBytes >= screenBytes) {
    std::memset(g_video.pixels, 0, screenBytes);
    return;
  }
  // The source and destination overlap, which memmove allows and memcpy does not.
  std::memmove(g_video.pixels, g_video.pixels + rowBytes, screenBytes - rowBytes);
  std::memset(g_video.pixels + screenBytes - rowBytes, 0, rowBytes);
}

void SetPaletteRegister(int index, uint8_t dacRegister) {
  g_video.palette[index & 15] = dacRegister;
}

void SetDacRegister(int index, uint8_t red, uint8_t green, uint8_t blue) {
  uint8_t* entry = g_video.dac[index & 255];
  entry[0] = red;
  entry[1] = green;
  entry[2] = blue;
}

void MarkDirty() {
  g_video.dirty = true;
}

void MarkPresented() {
  g_video.dirty = false;
}

void LoadDefaultPalette() {
  static constexpr uint8_t kPowerOnPalette[16] = {0,  1,  2,  3,  4,  5,  20, 7,
                                                  56, 57, 58, 59, 60, 61, 62, 63};
  std::memcpy(g_video.palette, kPowerOnPalette, sizeof kPowerOnPalette);
  std::memset(g_video.dac, 0, sizeof g_video.dac);
  for (int n = 0; n < 64; ++n) {
    // Colour 20 is binary 010100: bit 2 gives red 42, bit 4 gives green 21, and blue stays 0,
    // which is brown.
    g_video.dac[n][0] = EgaIntensity(n, 2, 5);
    g_video.dac[n][1] = EgaIntensity(n, 1, 4);
    g_video.dac[n][2] = EgaIntensity(n, 0, 3);
  }
  g_video.dirty = true;
}

void ResetVideo() {
  g_video = VideoState{};
  LoadDefaultPalette();
  // LoadDefaultPalette has just set the flag, so it is cleared after that call.
  g_video.dirty = false;
}

void SetVideoMode(int mode) {
  g_video.mode = mode;
  g_video.width = mode == kTextMode ? 0 : kScreenWidth;
  g_video.height = mode == kMode640x480 ? 480 : mode == kMode640x200 ? 200 : 0;
  std::memset(g_video.pixels, 0, sizeof g_video.pixels);
  LoadDefaultPalette();
  MouseDriverModeChanged();
  g_video.dirty = true;
}

uint8_t PixelAt(int x, int y) {
  if (x < 0 || y < 0 || x >= g_video.width || y >= g_video.height) return 0;
  return g_video.pixels[y * kScreenWidth + x];
}

}  // namespace platform
