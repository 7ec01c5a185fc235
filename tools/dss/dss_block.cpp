/*
 * Converts pictures to and from blocks of four-plane rows, and splits a file into its blocks.
 * Encoding and decoding mirror each other and take the row layout from the same width rounding.
 * Reading a file decodes the block at the current offset, then moves on by the size its header
 * declares. Nothing is kept between calls.
 */
#include "dss_block.h"

#include <algorithm>

namespace dss {

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr size_t kSpareBytes = 2;
constexpr int kPlanes = 4;

// Rounds up to whole bytes: width 16 gives 2, width 17 gives 3.
size_t PlaneBytes(int width) {
  return (static_cast<size_t>(width) + 7) / 8;
}

// The caller must have checked that two bytes lie at this offset. The result runs from 1 to 65536,
// so a side is never 0 and the division by rowBytes is always defined.
int ReadSide(std::span<const uint8_t> bytes, size_t at) {
  return (bytes[at] | (bytes[at + 1] << 8)) + 1;
}

}  // namespace

size_t BlockSize(int width, int height) {
  return kHeaderBytes + kPlanes * PlaneBytes(width) * static_cast<size_t>(height) + kSpareBytes;
}

Bytes EncodeBlock(const Picture& picture) {
  // Starts all zero because the loop below only sets bits; the two spare bytes stay 0.
  Bytes block(BlockSize(picture.width, picture.height), 0);
  const int w = picture.width - 1;
  const int h = picture.height - 1;
  block[0] = static_cast<uint8_t>(w);
  block[1] = static_cast<uint8_t>(w >> 8);
  block[2] = static_cast<uint8_t>(h);
  block[3] = static_cast<uint8_t>(h >> 8);
  const size_t planeBytes = PlaneBytes(picture.width);
  for (int y = 0; y < picture.height; ++y) {
    uint8_t* row = block.data() + kHeaderBytes + static_cast<size_t>(y) * kPlanes * planeBytes;
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t colour = picture.At(x, y);
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      for (int plane = 3; plane >= 0; --plane) {
        // Colour 5 is 0101, so it sets the pixel's bit in the second and fourth plane rows. Bits
        // above the lowest four are not stored.
        if ((colour >> plane) & 1) row[static_cast<size_t>(3 - plane) * planeBytes + x / 8] |= bit;
      }
    }
  }
  return block;
}

bool DecodeBlock(std::span<const uint8_t> bytes, Picture& picture) {
  if (bytes.size() < kHeaderBytes) return false;
  const int width = ReadSide(bytes, 0);
  const size_t planeBytes = PlaneBytes(width);
  const size_t rowBytes = kPlanes * planeBytes;
  // Whole rows only: at width 16 a row takes 8 bytes, so 30 bytes hold 26 / 8 = 3 rows.
  const size_t heldRows = (bytes.size() - kHeaderBytes) / rowBytes;
  const int height = static_cast<int>(std::min<size_t>(ReadSide(bytes, 2), heldRows));
  if (height == 0) return false;

  // The picture is changed only from here on, so a false return leaves it as it was.
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = bytes.data() + kHeaderBytes + static_cast<size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      int colour = 0;
      for (int plane = 3; plane >= 0; --plane) {
        const uint8_t byte = row[static_cast<size_t>(3 - plane) * planeBytes + x / 8];
        colour |= ((byte >> (7 - x % 8)) & 1) << plane;
      }
      picture.pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(colour);
    }
  }
  return true;
}

std::vector<Picture> DecodeFile(std::span<const uint8_t> bytes) {
  std::vector<Picture> pictures;
  size_t at = 0;
  while (bytes.size() - at >= kHeaderBytes) {
    const std::span<const uint8_t> rest = bytes.subspan(at);
    Picture picture;
    if (!DecodeBlock(rest, picture)) break;
    pictures.push_back(std::move(picture));
    // Uses the declared height, not the decoded one, and includes the spare bytes: 16 x 16 takes 4
    // + 4 * 2 * 16 + 2 = 134.
    const size_t size = BlockSize(ReadSide(rest, 0), ReadSide(rest, 2));
    // Stopping here keeps the offset below the file size, so the unsigned subtraction in the loop
    // condition cannot wrap.
    if (size >= rest.size()) break;
    at += size;
  }
  return pictures;
}

}  // namespace dss
