// Writing the picture on the screen, pointer included, to PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture, 3 bytes a pixel, rows top to bottom.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// The screen as the player sees it now: framebuffer through the palette,
// with the pointer where it is shown.
RgbPicture PresentedPicture();

// The picture with its rows repeated to `height` rows: output row y shows
// source row y * source height / height (nearest neighbour).
RgbPicture StretchRows(const RgbPicture& picture, int height);

bool WritePicture(const RgbPicture& picture, const std::string& path);

// Writes <dir>/<name>.png. A 640 x 200 screen, whose pixels are 2.4 times
// taller than wide, goes there stretched to 640 x 480 as a monitor shows it,
// and as it is into <dir>/<name>_640x200.png. False when a file fails.
bool WriteShot(const std::string& dir, const std::string& name);
