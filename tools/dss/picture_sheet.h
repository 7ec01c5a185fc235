// A sheet of pictures in the built-in colours, scaled up for viewing.
#pragma once

#include <cstdint>
#include <vector>

#include "picture_text.h"

namespace dss {

struct RgbSheet {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes
};

// Lays the pictures out in rows of up to `columns`, each pixel as a square
// of `scale` pixels, with a dark gap around every picture.
RgbSheet RenderSheet(const std::vector<Picture>& pictures, int scale, int columns);

}  // namespace dss
