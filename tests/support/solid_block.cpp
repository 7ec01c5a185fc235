/*
 * Builds each block as a four-byte header, then for every row four bit planes from the highest
 * down, and fills the game's global image slots with such blocks.
 */
#include "support/solid_block.h"

#include <algorithm>

#include "screen/image_files.h"

namespace test_support {

std::vector<uint8_t> SolidBlock(int width, int height, uint8_t colour) {
  const int rowBytes = (width + 7) / 8;
  // Sizes are stored less one, low byte first: a width of 16 gives 15, 0.
  std::vector<uint8_t> block{
      static_cast<uint8_t>(width - 1), static_cast<uint8_t>((width - 1) >> 8),
      static_cast<uint8_t>(height - 1), static_cast<uint8_t>((height - 1) >> 8)};
  for (int y = 0; y < height; ++y) {
    for (int plane = 3; plane >= 0; --plane) {
      for (int b = 0; b < rowBytes; ++b) {
        // A width of 12 takes two bytes a row; the second holds 4 pixels, so its bits are 0xF0.
        const int bitsInByte = std::min(8, width - 8 * b);
        const uint8_t bits = static_cast<uint8_t>(0xFF << (8 - bitsInByte));
        block.push_back((colour >> plane) & 1 ? bits : 0);
      }
    }
  }
  block.push_back(0);  // the spare bytes after the rows
  block.push_back(0);
  return block;
}

void UseSolidImages(const uint8_t (&digitColours)[12]) {
  for (int i = 1; i <= 14; ++i) TileImages[i] = SolidBlock(16, 16, static_cast<uint8_t>(i));
  for (int i = 0; i < 12; ++i) DigitImages[i] = SolidBlock(16, 22, digitColours[i]);
  BannerImage = SolidBlock(64, 95, 9);
}

}  // namespace test_support
