// The desktop icon made from one picture: its background colours left out
// (transparent) and a light outline drawn around what stays, so that the
// icon shows on a dark panel as on a light one. The PNG sizes, the window's
// icon and the scalable SVG are all drawn from these same pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_text.h"

namespace dss {

constexpr int kTransparent = -1;
constexpr uint8_t kOutlineColour = 15;  // white in the built-in colours

struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<int> colours;  // colour index 0-15 or kTransparent, row by row

  int At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

// backgroundMask: bit n set leaves colour n out. A transparent pixel that
// touches a kept one (also diagonally) becomes the outline.
IconPicture MakeIcon(const Picture& picture, uint16_t backgroundMask);

// The icon filling a square of side `size` pixels (nearest pixel) as
// width * height * 4 bytes of red, green, blue and alpha.
std::vector<uint8_t> RenderIconRgba(const IconPicture& icon, int size);

// The icon as an SVG document: one square for each kept pixel, in a view
// box of the picture's own pixels, so that it scales without blurring.
std::string IconSvg(const IconPicture& icon);

}  // namespace dss
