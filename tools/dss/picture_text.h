// Pictures as text, the form in which the game's pictures are drawn and kept:
// one line a pixel row, one hex digit (0-9, a-f) a pixel naming its colour
// index. Lines starting with '#' are notes; blank lines are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dss {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // colour indices 0-15, row by row

  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Picture&) const = default;
};

// The largest side a stored image can declare.
constexpr int kMaxSide = 65536;

// Returns an empty string on success, otherwise what is wrong and where.
std::string ParsePicture(std::string_view text, Picture& picture);
std::string ReadPictureFile(const std::string& path, Picture& picture);

}  // namespace dss
