// The palette registers and the DAC registers behind them.
#include "bgi/graphics.h"
#include "pc/video.h"

namespace graphics {

// The entry's value is copied into register 0, so a later change to that entry does not move the
// background.
void SetBkColor(int colour) {
  if (colour < 0 || colour > 15) return;
  platform::SetPaletteRegister(0, platform::Video().palette[colour]);
  platform::MarkDirty();
}

// Masking wraps the colour: 64 becomes 0 and -1 becomes 63.
void SetPalette(int index, int dacColour) {
  if (index < 0 || index > 15) return;
  platform::SetPaletteRegister(index, static_cast<uint8_t>(dacColour & 63));
  platform::MarkDirty();
}

// Components wrap at 64 rather than scale, so 255 gives 63 but 128 gives 0.
void SetRGBPalette(int dacColour, int red, int green, int blue) {
  if (dacColour < 0 || dacColour > 255) return;
  platform::SetDacRegister(dacColour, static_cast<uint8_t>(red & 63),
                           static_cast<uint8_t>(green & 63), static_cast<uint8_t>(blue & 63));
  platform::MarkDirty();
}

}  // namespace graphics
