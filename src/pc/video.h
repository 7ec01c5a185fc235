// The VGA video model: one 16-colour indexed framebuffer, 16 palette
// registers choosing among 256 DAC registers of 6-bit red, green and blue.
// Colour indices stay indices here; RGB appears only when a frame is composed
// for presenting (compositor.h).
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kMaxScreenHeight = 480;
constexpr int kTextMode = -1;  // no graphics: the terminal the game started from
constexpr int kMode640x200 = 0;
constexpr int kMode640x480 = 2;

struct VideoState {
  int mode = kTextMode;
  int width = 0;   // 640 in both graphics modes, 0 in text mode
  int height = 0;  // 200 or 480, 0 in text mode
  uint8_t pixels[kScreenWidth * kMaxScreenHeight] = {};  // colour indices 0-15
  uint8_t palette[16] = {};                              // palette register -> DAC register
  uint8_t dac[256][3] = {};                              // 6-bit intensities
  bool dirty = false;                                    // changed since the last present
};

// The one video record of the machine, read-only: it changes through the
// calls below. Reset by ResetVideo().
const VideoState& Video();

// The framebuffer's row y of the current mode (0 <= y < height), to draw in;
// the drawing marks the screen changed itself.
uint8_t* FramebufferRow(int y);
void ClearFramebuffer();  // every pixel to colour 0
// Moves the picture up by `rows` pixel rows, clearing the rows that come in.
void ScrollFramebufferUp(int rows);
void SetPaletteRegister(int index, uint8_t dacRegister);                   // index 0-15
void SetDacRegister(int index, uint8_t red, uint8_t green, uint8_t blue);  // 6-bit values

// Power-on state: text mode, default palette and DAC tables, blank framebuffer.
void ResetVideo();

// Enters a graphics mode (kMode640x200 or kMode640x480) or text mode: clears
// the framebuffer to 0, loads the power-on palette and DAC tables and hides the
// mouse pointer, as a BIOS mode set with a mouse driver watching it does.
void SetVideoMode(int mode);

// Loads palette registers 0-15 with 0,1,2,3,4,5,20,7,56..63 and DAC 0-63 with
// the 64 EGA colours (DAC 64-255 black).
void LoadDefaultPalette();

// The 8-bit value shown for a 6-bit intensity: (v << 2) | (v >> 4).
constexpr uint8_t Expand6To8(uint8_t v) {
  return static_cast<uint8_t>(((v & 63) << 2) | ((v & 63) >> 4));
}

// Marks the framebuffer as changed; the next poll or retrace wait presents it.
void MarkDirty();
// The changed framebuffer has been shown.
void MarkPresented();

// Reads a pixel of the current mode; 0 outside the screen.
uint8_t PixelAt(int x, int y);

}  // namespace platform
