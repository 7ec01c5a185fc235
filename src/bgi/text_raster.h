// Rasterises a whole string into a pixel mask before anything is plotted, so
// that every pixel of the text is written exactly once: XOR text drawn twice
// leaves the screen as it was, even where strokes cross or overlap.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bgi/text_metrics.h"

namespace graphics::detail {

// The pixels of one text inside a window of the screen.
struct TextMask {
  int left = 0, top = 0;  // screen position of bits[0]
  int width = 0, height = 0;
  std::vector<uint8_t> bits;  // 1 where the text has ink, row by row

  bool At(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height &&
           bits[static_cast<size_t>((y - top) * width + (x - left))] != 0;
  }
};

// Draws the glyphs of `text` with the pen starting at screen (x, y), y being
// the text's top line, into a mask that covers only the part of the rows the
// text can reach within a screen of screenWidth x screenHeight pixels.
void RasteriseText(const StrokeFont& font, const TextScale& scale, int x, int y,
                   std::string_view text, int screenWidth, int screenHeight, TextMask& mask);

}  // namespace graphics::detail
