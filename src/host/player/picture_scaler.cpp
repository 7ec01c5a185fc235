/*
 * Scales an RGB picture into a rectangle of a 32-bit surface, by plain repetition at whole factors
 * and with linear blending otherwise. Draw blackens the border and passes all source rows to
 * DrawRows, which can also redraw just a band of them. DrawRows has Prepare build the tap tables
 * for both axes, then, unless the sizes are equal, makes each target row from one or two source
 * rows that ScaledRow has scaled across. Those scaled rows sit in a two-slot cache that is good
 * for one DrawRows call.
 */
#include "host/player/picture_scaler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Blends two pixels byte by byte; w is the weight of b out of 256.
inline uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
  // The weights add up to 256, so a byte's sum is at most 255 * 256 = 65280 and stays within its
  // 16-bit lane. For bytes 100 and 200 with w 64: (100 * 192 + 200 * 64) >> 8 = 125.
  const uint32_t v = 256 - w;
  const uint32_t evenBytes = (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  // These bytes are moved down before multiplying, so the products land in their final places and
  // need no shift back.
  const uint32_t oddBytes =
      (((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return evenBytes | oddBytes;
}

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// Packs RGB bytes into 32-bit pixels. For the usual layouts a pixel is one
// unaligned 4-byte load and a shuffle; the row's last pixel is read byte by
// byte so that no load reaches past the row.
void PackRow(const uint8_t* in, uint32_t* out, int count, const PixelLayout& l) {
  int x = 0;
  if (!kLittleEndian) {
    // The byte by byte loop below.
  } else if (l.redShift == 16 && l.greenShift == 8 && l.blueShift == 0) {
    for (; x + 1 < count; ++x, in += 3) {
      uint32_t word;
      std::memcpy(&word, in, 4);  // R G B and the next pixel's R, little-endian
      // Bytes 11 22 33 44 load as 0x44332211; swapped to 0x11223344 and shifted, they leave
      // 0x112233, without the next pixel's byte.
      out[x] = l.fixedBits | __builtin_bswap32(word) >> 8;
    }
  } else if (l.redShift == 0 && l.greenShift == 8 && l.blueShift == 16) {
    for (; x + 1 < count; ++x, in += 3) {
      uint32_t word;
      std::memcpy(&word, in, 4);
      out[x] = l.fixedBits | (word & 0x00FFFFFFu);
    }
  }
  // Finishes the last pixel after a fast loop, and does whole rows for other layouts and
  // big-endian machines.
  for (; x < count; ++x, in += 3) {
    out[x] = l.fixedBits | uint32_t{in[0]} << l.redShift | uint32_t{in[1]} << l.greenShift |
             uint32_t{in[2]} << l.blueShift;
  }
}

void FillRect(const Surface32& s, int x, int y, int w, int h, uint32_t value) {
  for (int row = y; row < y + h; ++row) {
    uint32_t* p = s.pixels + static_cast<size_t>(row) * s.pitchPixels + x;
    std::fill(p, p + w, value);
  }
}

}  // namespace

std::vector<PictureScaler::Tap> PictureScaler::AxisTaps(int source, int target) {
  std::vector<Tap> taps(static_cast<size_t>(target));
  if (target % source == 0) {
    const int factor = target / source;
    for (int i = 0; i < target; ++i) taps[i].first = taps[i].second = i / factor;
    return taps;
  }
  // Repeat by the next whole factor, then filter linearly down to the target.
  const int factor = std::max(1, (target + source - 1) / source);
  // Source 2 to target 3 gives factor 2, repeated 4 and step 1.333: the centres 0.167, 1.5 and
  // 2.833 yield the first pixel, an even mix (weight 128) and the second pixel.
  const int repeated = source * factor;
  const double step = static_cast<double>(repeated) / target;
  for (int i = 0; i < target; ++i) {
    double centre = (i + 0.5) * step - 0.5;
    int j = static_cast<int>(std::floor(centre));
    double fraction = centre - j;
    if (j < 0) j = 0, fraction = 0;
    if (j >= repeated - 1) j = repeated - 1, fraction = 0;
    Tap& t = taps[i];
    t.first = j / factor;
    t.second = std::min(j + 1, repeated - 1) / factor;
    // Neighbours repeated from the same source pixel need no blend. Rounding can give 256, which
    // Blend takes as the second pixel alone.
    t.secondWeight = t.first == t.second ? 0 : static_cast<uint32_t>(std::lround(fraction * 256));
  }
  return taps;
}

void PictureScaler::Prepare(int width, int height, const PictureRect& picture) {
  // The tables depend on the sizes alone, so a picture that merely moves keeps them.
  if (width == sourceWidth_ && height == sourceHeight_ && picture.width == targetWidth_ &&
      picture.height == targetHeight_) {
    return;
  }
  sourceWidth_ = width;
  sourceHeight_ = height;
  targetWidth_ = picture.width;
  targetHeight_ = picture.height;
  columns_ = AxisTaps(width, picture.width);
  // 0 marks a ratio that is no whole number and sends ScaledRow to the taps.
  columnFactor_ = picture.width % width == 0 ? picture.width / width : 0;
  rowFactor_ = picture.height % height == 0 ? picture.height / height : 0;
  rows_ = AxisTaps(height, picture.height);
  packed_.resize(static_cast<size_t>(width));
  for (auto& row : scaled_) row.resize(static_cast<size_t>(picture.width));
}

int PictureScaler::ScaledRow(const uint8_t* rgb, int sourceRow, int keep,
                             const PixelLayout& layout) {
  for (int slot = 0; slot < 2; ++slot) {
    if (scaledRow_[slot] == sourceRow) return slot;
  }
  // Rows are scaled top to bottom, so the lower-numbered row is the one done with.
  int slot = scaledRow_[0] <= scaledRow_[1] ? 0 : 1;
  // The caller still reads from slot keep, so it must not be overwritten; -1 protects neither
  // slot.
  if (slot == keep) slot ^= 1;
  scaledRow_[slot] = sourceRow;
  const uint8_t* in = rgb + static_cast<size_t>(sourceRow) * sourceWidth_ * 3;
  uint32_t* out = scaled_[slot].data();
  if (columnFactor_ == 1) {
    PackRow(in, out, sourceWidth_, layout);
    return slot;
  }
  PackRow(in, packed_.data(), sourceWidth_, layout);
  if (columnFactor_ > 1) {
    for (int x = firstColumn_; x < endColumn_; ++x) out[x] = packed_[x / columnFactor_];
    return slot;
  }
  for (int x = firstColumn_; x < endColumn_; ++x) {
    const Tap& t = columns_[x];
    out[x] = t.secondWeight == 0 ? packed_[t.first]
                                 : Blend(packed_[t.first], packed_[t.second], t.secondWeight);
  }
  return slot;
}

bool PictureScaler::Fits(int width, int height, const Surface32& surface,
                         const PictureRect& picture) {
  // Positive sizes keep AxisTaps from dividing by zero, and the bounds keep the picture's rows and
  // columns inside the surface.
  return width > 0 && height > 0 && picture.width > 0 && picture.height > 0 && picture.x >= 0 &&
         picture.y >= 0 && picture.x + picture.width <= surface.width &&
         picture.y + picture.height <= surface.height;
}

void PictureScaler::Draw(const uint8_t* rgb, int width, int height, const Surface32& surface,
                         const PictureRect& picture, const PixelLayout& layout) {
  const uint32_t black = layout.fixedBits;
  if (!rgb || !Fits(width, height, surface, picture)) {
    FillRect(surface, 0, 0, surface.width, surface.height, black);
    return;
  }
  const int right = picture.x + picture.width;
  const int bottom = picture.y + picture.height;
  // Four bands that leave out the picture's own rectangle, so its old pixels stay until DrawRows
  // writes over them.
  FillRect(surface, 0, 0, surface.width, picture.y, black);
  FillRect(surface, 0, bottom, surface.width, surface.height - bottom, black);
  FillRect(surface, 0, picture.y, picture.x, picture.height, black);
  FillRect(surface, right, picture.y, surface.width - right, picture.height, black);
  DrawRows(rgb, width, height, surface, picture, layout, 0, height - 1);
}

SurfaceRows PictureScaler::DrawRows(const uint8_t* rgb, int width, int height,
                                    const Surface32& surface, const PictureRect& picture,
                                    const PixelLayout& layout, int firstSourceRow,
                                    int lastSourceRow, int firstColumn, int lastColumn) {
  if (!rgb || !Fits(width, height, surface, picture)) return SurfaceRows{};
  Prepare(width, height, picture);
  // Slots are matched by row number alone, so rows left from the last call would pass for the new
  // pixels.
  scaledRow_[0] = scaledRow_[1] = -1;  // a new picture
  firstColumn_ = std::clamp(firstColumn, 0, picture.width);
  // lastColumn is inclusive, endColumn_ is not: columns 90 to 200 of a picture 100 wide become 90
  // up to 100. The lower bound turns a reversed range into an empty one.
  endColumn_ = std::clamp(lastColumn, firstColumn_ - 1, picture.width - 1) + 1;
  const int across = endColumn_ - firstColumn_;
  auto shows = [&](int y) {
    // A blended row shows two source rows. With 2 rows scaled to 3, a change in source row 1
    // touches target rows 1 and 2.
    const Tap& t = rows_[y];
    return (t.first >= firstSourceRow && t.first <= lastSourceRow) ||
           (t.secondWeight != 0 && t.second >= firstSourceRow && t.second <= lastSourceRow);
  };
  // Rows go down the picture in order, so those showing the lines are one band.
  int top = 0;
  while (top < picture.height && !shows(top)) ++top;
  int bottom = picture.height - 1;
  while (bottom >= top && !shows(bottom)) --bottom;
  const bool identity = columnFactor_ == 1 && rowFactor_ == 1;
  for (int y = top; y <= bottom && across > 0; ++y) {
    const Tap& t = rows_[y];
    uint32_t* out =
        surface.pixels + static_cast<size_t>(picture.y + y) * surface.pitchPixels + picture.x;
    if (identity) {
      PackRow(rgb + (static_cast<size_t>(y) * width + firstColumn_) * 3, out + firstColumn_, across,
              layout);
      continue;
    }
    const int firstSlot = ScaledRow(rgb, t.first, -1, layout);
    const uint32_t* a = scaled_[firstSlot].data();
    if (t.secondWeight == 0) {
      std::memcpy(out + firstColumn_, a + firstColumn_, sizeof(uint32_t) * across);
      continue;
    }
    // Passing firstSlot keeps the row behind a in place while the second one is scaled.
    const uint32_t* b = scaled_[ScaledRow(rgb, t.second, firstSlot, layout)].data();
    for (int x = firstColumn_; x < endColumn_; ++x) out[x] = Blend(a[x], b[x], t.secondWeight);
  }
  // No target row shows the lines, for example when shrinking skipped them.
  if (bottom < top) return SurfaceRows{};
  return SurfaceRows{picture.y + top, bottom - top + 1};
}

}  // namespace platform
