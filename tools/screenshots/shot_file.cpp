/*
 * Turns the screen as composed at the moment of the call into PNG files. WriteShot takes one copy
 * of the frame and chooses by its height: 200 rows give a stretched file and a plain one, other
 * heights a single file. The copy owns its bytes, so both files show the same moment.
 */
#include "shot_file.h"

#include <algorithm>

#include "host/scripted/png_file.h"
#include "pc/machine.h"

namespace {

constexpr int kShownHeight = 480;
constexpr int kLowModeHeight = 200;

}  // namespace

RgbPicture PresentedPicture() {
  const platform::ComposedFrame frame = platform::ComposeFrame();
  RgbPicture picture{frame.width, frame.height, {}};
  picture.rgb.assign(frame.rgb, frame.rgb + static_cast<size_t>(frame.width) * frame.height * 3);
  return picture;
}

RgbPicture StretchRows(const RgbPicture& picture, int height) {
  RgbPicture out{picture.width, height, {}};
  const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
  out.rgb.resize(rowBytes * height);
  for (int y = 0; y < height; ++y) {
    // Rounds down, so from 200 to 480 rows the sources repeat three and two times in turn: output
    // rows 0 to 2 show row 0, rows 3 and 4 row 1, and row 479 shows row 199.
    const int source = y * picture.height / height;
    const auto from = picture.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * source);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              out.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * y));
  }
  return out;
}

bool WritePicture(const RgbPicture& picture, const std::string& path) {
  return platform::WriteRgbPng(path.c_str(), picture.width, picture.height, picture.rgb.data());
}

bool WriteShot(const std::string& dir, const std::string& name) {
  const RgbPicture picture = PresentedPicture();
  const std::string base = dir + "/" + name;
  if (picture.height != kLowModeHeight) return WritePicture(picture, base + ".png");
  return WritePicture(StretchRows(picture, kShownHeight), base + ".png") &&
         WritePicture(picture, base + "_640x200.png");
}
