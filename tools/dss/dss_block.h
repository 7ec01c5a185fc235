// Pictures in the stored image layout that the game draws with PutImage:
// width - 1 and height - 1 as 16-bit little-endian, then the rows top to
// bottom, each as four plane rows of ceil(width / 8) bytes (plane 3 first, the
// leftmost pixel in the most significant bit), then two spare bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture_text.h"

namespace dss {

using Bytes = std::vector<uint8_t>;

size_t BlockSize(int width, int height);  // 6 + 4 * ceil(width / 8) * height
Bytes EncodeBlock(const Picture& picture);

// Decodes the block at the start of bytes as PutImage draws it: at its
// declared width, and no more rows than the bytes hold. False when not even
// the header and one row are there.
bool DecodeBlock(std::span<const uint8_t> bytes, Picture& picture);

// Every block of a file, each taking the size its header declares; a last
// block cut short keeps the rows it has.
std::vector<Picture> DecodeFile(std::span<const uint8_t> bytes);

}  // namespace dss
