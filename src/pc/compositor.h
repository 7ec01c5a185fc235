// The compositor: the framebuffer's colour indices through the palette and
// the DAC as 8-bit RGB, with the mouse pointer drawn over them.
//
// Callers may rely on:
// - ComposeFrame() gives the whole 640 x height picture of the current mode,
//   the pointer drawn in when it is visible; the picture stays valid until
//   the next composition or reset.
// - Only rows whose indices changed, rows the pointer covers or covered, or
//   every row after a change of the palette, the DAC or the mode, are
//   converted again; the frame names the first and last of them, so that a
//   backend need only look at those (no other row differs from the frame
//   composed before).
// - IndicesToRgb() is the one conversion from indices to RGB; pictures
//   written to files use it, so they show what a present shows.
#pragma once

#include <cstdint>

#include "pc/backend.h"
#include "pc/video.h"

namespace platform {

ComposedFrame ComposeFrame();

// The 8-bit RGB of each of the 16 colour indices in the current palette.
struct PaletteRgb {
  uint8_t rgb[16][3];
};
PaletteRgb CurrentColours();

// Converts `count` colour indices to `count` * 3 bytes of RGB.
void IndicesToRgb(const PaletteRgb& colours, const uint8_t* indices, int count, uint8_t* rgb);

// Forgets the last frame: the next composition converts every row.
void ResetCompositor();

}  // namespace platform
