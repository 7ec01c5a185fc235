/*
 * Turns a picture into an icon and draws that icon as pixels or as SVG. MakeIcon settles every
 * pixel once, as a kept colour, outline or transparent, and both renderers work from that result
 * alone, so their shapes agree. They skip transparent pixels before asking for a colour, because
 * the colour lookup cannot express transparency.
 */
#include "icon_picture.h"

#include <cstdio>

#include "pc/video.h"
#include "records/colour_table.h"

namespace dss {

namespace {

// Called for background pixels only, so including the pixel itself in the 3 x 3 search cannot give
// a false hit. Places outside the picture count as background.
bool TouchesKept(const Picture& picture, uint16_t backgroundMask, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx;
      const int ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
      // The shift binds before the &: with mask 0x0081, colour 7 gives 1 (background) and colour 6
      // gives 0 (kept).
      if ((backgroundMask >> picture.At(nx, ny) & 1) == 0) return true;
    }
  }
  return false;
}

// The index must be a real colour: kTransparent & 15 is 15 and would come out as the outline
// colour.
void PutRgb(uint8_t* at, int index) {
  const ColourEntry& entry = kBuiltInColourTable[index & 15];
  at[0] = platform::Expand6To8(entry.red);
  at[1] = platform::Expand6To8(entry.green);
  at[2] = platform::Expand6To8(entry.blue);
}

}  // namespace

// The icon keeps the picture's size, so a kept pixel on the border gets no outline beyond it.
// Neighbours are looked up in the picture, not in the half-made icon, which holds the outline to
// one pixel.
IconPicture MakeIcon(const Picture& picture, uint16_t backgroundMask) {
  IconPicture icon;
  icon.width = picture.width;
  icon.height = picture.height;
  icon.colours.resize(static_cast<size_t>(icon.width) * icon.height);
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const uint8_t colour = picture.At(x, y);
      int& out = icon.colours[static_cast<size_t>(y) * icon.width + x];
      if ((backgroundMask >> colour & 1) == 0) {
        out = colour;
      } else {
        out = TouchesKept(picture, backgroundMask, x, y) ? kOutlineColour : kTransparent;
      }
    }
  }
  return icon;
}

std::vector<uint8_t> RenderIconRgba(const IconPicture& icon, int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
  if (icon.width <= 0 || icon.height <= 0) return rgba;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rounds down, so the last column stays inside: 16 wide at size 32, x = 31 reads column 15.
      // Each axis scales by itself, so a picture that is not square is stretched.
      const int colour = icon.At(x * icon.width / size, y * icon.height / size);
      if (colour == kTransparent) continue;
      uint8_t* at = rgba.data() + (static_cast<size_t>(y) * size + x) * 4;
      PutRgb(at, colour);
      at[3] = 255;
    }
  }
  return rgba;
}

std::string IconSvg(const IconPicture& icon) {
  char line[160];
  std::snprintf(line, sizeof line,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                "viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n",
                icon.width, icon.height, icon.width, icon.height);
  std::string svg = line;
  for (int y = 0; y < icon.height; ++y) {
    // One rectangle for each run of a colour along the row.
    for (int x = 0; x < icon.width;) {
      const int colour = icon.At(x, y);
      // Starting one past x means each turn moves on, even for a single pixel. A row 7 7 7 2 gives
      // rectangles of width 3 and 1.
      int end = x + 1;
      while (end < icon.width && icon.At(end, y) == colour) ++end;
      if (colour != kTransparent) {
        uint8_t rgb[3];
        PutRgb(rgb, colour);
        std::snprintf(
            line, sizeof line,
            "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n", x, y,
            end - x, rgb[0], rgb[1], rgb[2]);
        svg += line;
      }
      x = end;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace dss
