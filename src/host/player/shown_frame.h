// The last frame a players' backend showed: kept to draw again after a resize
// or an expose, and to find which rows the next frame changes, so that only
// those are scaled and sent to the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/backend.h"

namespace platform {

struct ShownFrame {
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, empty before the first
  int width = 0;
  int height = 0;
};

// What a new frame changes of the one shown: everything (the first frame, or
// one of another size), no row (first < 0), or rows first..last, in which
// only columns firstColumn..lastColumn differ.
struct ChangedRows {
  bool whole = false;
  int first = -1;
  int last = -1;
  int firstColumn = -1;
  int lastColumn = -1;
};

// Keeps the new frame and says what it changed. Rows outside the frame's own
// changed range are taken to be the same without being compared; within it a
// row the pointer only passed over may be the same too.
ChangedRows TakeFrame(ShownFrame& shown, const ComposedFrame& frame);

void ForgetFrame(ShownFrame& shown);

}  // namespace platform
