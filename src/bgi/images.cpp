// Stored images: a header of width - 1 and height - 1, then each row as four
// plane rows (plane 3 first), one bit a pixel, the leftmost pixel in the most
// significant bit.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "pc/video.h"

namespace graphics {

using detail::State;

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr int kPlanes = 4;

// The eight bits of a plane byte spread to one byte a pixel (0 or 1), the
// leftmost pixel in the lowest-addressed byte.
constexpr std::array<uint64_t, 256> MakeSpreadTable() {
  std::array<uint64_t, 256> table{};
  for (int value = 0; value < 256; ++value) {
    uint8_t bytes[8] = {};
    for (int bit = 0; bit < 8; ++bit) bytes[bit] = (value >> (7 - bit)) & 1;
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[i];
    table[value] = word;
  }
  return table;
}

constexpr std::array<uint64_t, 256> kSpread = MakeSpreadTable();

// Eight pixels of one plane row group as colour bytes, in memory order.
void UnpackGroup(const uint8_t* row, size_t planeBytes, size_t group, uint8_t* out) {
  const uint64_t word = (kSpread[row[group]] << 3) | (kSpread[row[planeBytes + group]] << 2) |
                        (kSpread[row[2 * planeBytes + group]] << 1) |
                        kSpread[row[3 * planeBytes + group]];
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &word, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(word >> (8 * i));
  }
}

int64_t Distance(int a, int b) {
  return std::llabs(static_cast<int64_t>(b) - a);
}

// The part of a width x height rectangle at viewport (x, y) that lies on the
// screen: its screen position, and the columns [firstColumn, endColumn) and
// rows [firstRow, endRow) of the rectangle that are visible (none when a
// first is not below its end). The viewport never clips.
struct OnScreen {
  int64_t left, top;
  int64_t firstColumn, endColumn, firstRow, endRow;
  bool Empty() const { return firstColumn >= endColumn || firstRow >= endRow; }
};

OnScreen VisiblePart(int x, int y, int64_t width, int64_t height) {
  const platform::VideoState& video = platform::Video();
  OnScreen part{};
  part.left = static_cast<int64_t>(State().viewLeft) + x;
  part.top = static_cast<int64_t>(State().viewTop) + y;
  part.firstColumn = std::max<int64_t>(0, -part.left);
  part.endColumn = std::min<int64_t>(width, video.width - part.left);
  part.firstRow = std::max<int64_t>(0, -part.top);
  part.endRow = std::min<int64_t>(height, video.height - part.top);
  return part;
}

}  // namespace

size_t ImageSize(int x1, int y1, int x2, int y2) {
  const size_t width = static_cast<size_t>(Distance(x1, x2)) + 1;
  const size_t height = static_cast<size_t>(Distance(y1, y2)) + 1;
  return 6 + kPlanes * ((width + 7) / 8) * height;
}

void PutImage(int x, int y, std::span<const uint8_t> block, int op) {
  if (block.size() < kHeaderBytes) return;
  const int64_t width = (block[0] | (block[1] << 8)) + 1;
  const int64_t declaredHeight = (block[2] | (block[3] << 8)) + 1;
  const size_t planeBytes = static_cast<size_t>((width + 7) / 8);
  const size_t rowBytes = kPlanes * planeBytes;
  const int64_t heldRows = static_cast<int64_t>((block.size() - kHeaderBytes) / rowBytes);
  const int64_t height = std::min(declaredHeight, heldRows);

  const OnScreen part = VisiblePart(x, y, width, height);
  if (part.Empty()) return;
  const auto [left, top, firstColumn, endColumn, firstRow, endRow] = part;

  // Only the groups that hold visible pixels are unpacked: at most a screen
  // width and one group either side.
  const size_t firstGroup = static_cast<size_t>(firstColumn / 8);
  const size_t endGroup = static_cast<size_t>((endColumn + 7) / 8);
  const size_t skip = static_cast<size_t>(firstColumn) - 8 * firstGroup;
  const size_t visible = static_cast<size_t>(endColumn - firstColumn);
  uint8_t unpacked[platform::kScreenWidth + 16];
  for (int64_t row = firstRow; row < endRow; ++row) {
    const uint8_t* source = block.data() + kHeaderBytes + static_cast<size_t>(row) * rowBytes;
    for (size_t group = firstGroup; group < endGroup; ++group) {
      UnpackGroup(source, planeBytes, group, unpacked + 8 * (group - firstGroup));
    }
    uint8_t* target = platform::FramebufferRow(static_cast<int>(top + row)) +
                      static_cast<size_t>(left + firstColumn);
    if (op == kXorPut) {
      for (size_t i = 0; i < visible; ++i) target[i] ^= unpacked[skip + i];
    } else {
      std::memcpy(target, unpacked + skip, visible);
    }
  }
  platform::MarkDirty();
}

void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int64_t width = static_cast<int64_t>(x2) - x1 + 1;
  const int64_t height = static_cast<int64_t>(y2) - y1 + 1;
  if (width > 65536 || height > 65536) return;  // the header cannot hold the size
  const size_t planeBytes = static_cast<size_t>((width + 7) / 8);
  const size_t total = 6 + kPlanes * planeBytes * static_cast<size_t>(height);
  const size_t limit = std::min(total, buffer.size());
  std::memset(buffer.data(), 0, limit);

  const uint8_t header[kHeaderBytes] = {
      static_cast<uint8_t>(width - 1), static_cast<uint8_t>((width - 1) >> 8),
      static_cast<uint8_t>(height - 1), static_cast<uint8_t>((height - 1) >> 8)};
  std::memcpy(buffer.data(), header, std::min(limit, kHeaderBytes));

  // Pixels outside the screen stay 0, so only the visible ones are packed.
  const auto [left, top, firstColumn, endColumn, firstRow, endRow] =
      VisiblePart(x1, y1, width, height);
  const uint8_t* screen = platform::Video().pixels;
  const size_t rowBytes = kPlanes * planeBytes;
  for (int64_t row = firstRow; row < endRow; ++row) {
    const size_t rowStart = kHeaderBytes + static_cast<size_t>(row) * rowBytes;
    if (rowStart >= limit) break;
    const uint8_t* pixels = screen + static_cast<size_t>(top + row) * platform::kScreenWidth;
    for (int64_t column = firstColumn; column < endColumn; ++column) {
      const uint8_t colour = pixels[left + column] & 15;
      if (colour == 0) continue;
      const size_t group = static_cast<size_t>(column / 8);
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (column % 8));
      for (int plane = 0; plane < kPlanes; ++plane) {
        if (!(colour & (8 >> plane))) continue;
        const size_t at = rowStart + static_cast<size_t>(plane) * planeBytes + group;
        if (at < limit) buffer[at] |= bit;
      }
    }
  }
}

}  // namespace graphics
