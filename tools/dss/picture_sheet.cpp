/*
 * Draws a set of pictures as one RGB image in a grid. Every cell is as large as the widest and the
 * tallest picture need, and smaller pictures sit at its top left. The whole sheet is first filled
 * with the gap colour, so whatever no picture covers stays as gap.
 */
#include "picture_sheet.h"

#include <algorithm>

#include "pc/video.h"
#include "records/colour_table.h"

namespace dss {

namespace {

constexpr uint8_t kGap[3] = {32, 32, 32};

void PutColour(uint8_t* at, uint8_t index) {
  const ColourEntry& entry = kBuiltInColourTable[index & 15];
  at[0] = platform::Expand6To8(entry.red);
  at[1] = platform::Expand6To8(entry.green);
  at[2] = platform::Expand6To8(entry.blue);
}

// Does no clipping: the caller must keep the square inside the sheet.
void PutSquare(RgbSheet& sheet, int left, int top, int scale, const uint8_t* colour) {
  for (int y = top; y < top + scale; ++y) {
    uint8_t* at = sheet.rgb.data() + (static_cast<size_t>(y) * sheet.width + left) * 3;
    for (int x = 0; x < scale; ++x, at += 3) std::copy(colour, colour + 3, at);
  }
}

}  // namespace

RgbSheet RenderSheet(const std::vector<Picture>& pictures, int scale, int columns) {
  int cellWidth = 0;
  int cellHeight = 0;
  for (const Picture& picture : pictures) {
    cellWidth = std::max(cellWidth, picture.width);
    cellHeight = std::max(cellHeight, picture.height);
  }
  const int count = static_cast<int>(pictures.size());
  // At least 1, so that an empty list does not divide by zero below.
  const int across = std::max(1, std::min(columns, count));
  // Rounds up: 18 pictures in 16 columns take (18 + 15) / 16 = 2 rows.
  const int down = (count + across - 1) / across;
  // The + 1 is the gap, one picture pixel wide: 16 wide at scale 8 gives a pitch of 136.
  const int pitchX = (cellWidth + 1) * scale;
  const int pitchY = (cellHeight + 1) * scale;

  RgbSheet sheet;
  // The extra `scale` is the gap before the first column; the one after the last is already in its
  // pitch.
  sheet.width = across * pitchX + scale;
  sheet.height = down * pitchY + scale;
  sheet.rgb.resize(static_cast<size_t>(sheet.width) * sheet.height * 3);
  for (size_t i = 0; i < sheet.rgb.size(); i += 3) std::copy(kGap, kGap + 3, &sheet.rgb[i]);

  for (int k = 0; k < count; ++k) {
    const Picture& picture = pictures[static_cast<size_t>(k)];
    const int left = scale + (k % across) * pitchX;
    const int top = scale + (k / across) * pitchY;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        uint8_t colour[3];
        PutColour(colour, picture.At(x, y));
        PutSquare(sheet, left + x * scale, top + y * scale, scale, colour);
      }
    }
  }
  return sheet;
}

}  // namespace dss
