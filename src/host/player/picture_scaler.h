// Scales the composed RGB picture into a rectangle of a 32-bit window
// surface and keeps it sharp: a whole scale factor repeats pixels; any other
// factor first repeats pixels by the next whole factor and then filters down
// to the size, so every line of the 640 x 200 mode keeps the same weight on
// screen (no line looks thicker than its neighbours).
#pragma once

#include <cstdint>
#include <vector>

#include "host/player/window_geometry.h"

namespace platform {

// Where red, green and blue sit in a 32-bit pixel (8 bits each), and the bits
// every pixel carries besides (an opaque alpha).
struct PixelLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  uint32_t fixedBits = 0;
};

struct Surface32 {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitchPixels = 0;  // pixels from one row to the next
};

// A band of surface rows: `count` rows from `first`.
struct SurfaceRows {
  int first = 0;
  int count = 0;
};

class PictureScaler {
 public:
  // Draws a width x height picture (3 bytes a pixel) into `picture` of the
  // surface and paints the rest of the surface black (all of it when there is
  // no picture or it does not fit).
  void Draw(const uint8_t* rgb, int width, int height, const Surface32& surface,
            const PictureRect& picture, const PixelLayout& layout);
  // Draws again only the surface rows that show picture rows first..last
  // (the rest stays as drawn before) and returns them; of those rows, only
  // the picture's columns firstColumn..lastColumn (the surface's, counted
  // from the picture's left edge) when a range is given.
  SurfaceRows DrawRows(const uint8_t* rgb, int width, int height, const Surface32& surface,
                       const PictureRect& picture, const PixelLayout& layout, int firstSourceRow,
                       int lastSourceRow, int firstColumn = 0, int lastColumn = 1 << 30);

 private:
  // One output pixel along an axis: a blend of two neighbouring source pixels.
  struct Tap {
    int first = 0;
    int second = 0;
    uint32_t secondWeight = 0;  // out of 256
  };
  static std::vector<Tap> AxisTaps(int source, int target);
  static bool Fits(int width, int height, const Surface32& surface, const PictureRect& picture);
  void Prepare(int width, int height, const PictureRect& picture);
  // The slot holding source row `sourceRow` scaled across; a row scaled anew
  // never goes into slot `keep`.
  int ScaledRow(const uint8_t* rgb, int sourceRow, int keep, const PixelLayout& layout);
  // The columns of the picture the current DrawRows scales.
  int firstColumn_ = 0;
  int endColumn_ = 0;

  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  std::vector<Tap> columns_;
  int columnFactor_ = 0;  // the whole factor across, 0 when filtered
  int rowFactor_ = 0;     // the same down
  std::vector<Tap> rows_;
  std::vector<uint32_t> packed_;  // one source row in the surface's layout
  // The last two horizontally scaled source rows, by source row number.
  std::vector<uint32_t> scaled_[2];
  int scaledRow_[2] = {-1, -1};
};

}  // namespace platform
