// The mouse driver model: what a DOS mouse driver keeps for the program.
//
// Callers may rely on:
// - Buttons are bits: 1 left, 2 right, 4 middle, set while held.
// - The position is reported in pixels of the current graphics mode
//   (0-639 x 0-199 in the 640x200 mode, x 0-479 in the 640x480 mode). The host
//   pointer is tracked in picture units (640 x 480 for the whole 4:3 picture),
//   so the reported position follows the mode without being reset.
// - Visibility is a counter: reset and every mode change leave it at -1
//   (hidden); Show raises it towards 0 (visible) and never above; Hide lowers it.
// - Release counts per button are read and cleared by MouseDriverReleases.
#pragma once

#include <cstdint>

namespace platform {

struct MouseDriverState {
  bool installed = true;  // a pointing device answered the reset
  uint8_t buttons = 0;
  double pictureX = 320.0;  // host pointer in 640 x 480 picture units
  double pictureY = 240.0;
  int visibility = -1;  // 0 shown, below 0 hidden
  uint16_t releases[3] = {};
};

// What the driver holds; it changes only through the calls below.
const MouseDriverState& MouseDriver();
void ResetMouseDriverModel();  // power-on: installed, no buttons, hidden
// Whether a pointing device answers the next reset.
void MouseDriverSetInstalled(bool installed);

// Function 0: resets the driver and hides the pointer; returns whether a
// driver is installed.
bool MouseDriverResetCall();
void MouseDriverShow();
void MouseDriverHide();
bool PointerVisible();
void MouseDriverModeChanged();  // a video mode change hides the pointer

// Position in pixels of the current mode, clamped to the screen.
int MouseModeX();
int MouseModeY();
uint16_t MouseDriverReleases(int button);  // read and clear

// Applied by the input queue.
void MouseDriverMoveTo(double pictureX, double pictureY);
void MouseDriverSetButton(int button, bool down);

// The pointer arrow drawn over the framebuffer when a frame is composed: body
// in palette index 15, outline in index 0, hot spot at its top-left pixel.
constexpr int kPointerWidth = 11;
constexpr int kPointerHeight = 16;
// Each row: '#' outline (index 0), '.' body (index 15), ' ' transparent.
extern const char* const kPointerShape[kPointerHeight];

}  // namespace platform
