#include "bgi/text_metrics.h"

#include <algorithm>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"

namespace graphics {

namespace detail {
namespace {

// Natural sizes (size 4). The small font's Hershey units give 0.55 pixels
// per unit at size 6: capitals 12 pixels tall, and the longest texts of every
// edition inside their boxes and before their entry fields. The bold font's
// natural size is set for the title's user size (5/2 wide, 3/2 high): an
// eleven-letter word spans 620 pixels, and ascenders to descenders take the
// 71 rows from y = 56 to y = 127 that stay on the screen, above the credit
// line, after the title scrolls up.
constexpr TextScale kSmallNatural{11, 30, 11, 30};
constexpr TextScale kBoldNatural{11, 625, 1, 42};

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int Round(int64_t units, int64_t num, int64_t den) {
  return static_cast<int>(FloorDiv(2 * units * num + den, 2 * den));
}

}  // namespace

const StrokeFont& FontFor(int font) {
  return font == kBoldFont ? kBoldStrokeFont : kSmallStrokeFont;
}

TextScale ScaleFor(int font, int size, int multX, int divX, int multY, int divY) {
  TextScale scale = font == kBoldFont ? kBoldNatural : kSmallNatural;
  if (size == kUserCharSize) {
    scale.xNum *= multX;
    scale.xDen *= divX;
    scale.yNum *= multY;
    scale.yDen *= divY;
  } else {
    const int n = std::clamp(size, 1, 10);
    scale.xNum *= n;
    scale.xDen *= 4;
    scale.yNum *= n;
    scale.yDen *= 4;
  }
  return scale;
}

int UnitsToPixelsX(int units, const TextScale& scale) {
  return Round(units, scale.xNum, scale.xDen);
}
int UnitsToPixelsY(int units, const TextScale& scale) {
  return Round(units, scale.yNum, scale.yDen);
}

int CharWidth(const StrokeFont& font, const TextScale& scale, uint8_t code) {
  return UnitsToPixelsX(font.advance[code], scale);
}

int StringWidth(const StrokeFont& font, const TextScale& scale, std::string_view text) {
  int width = 0;
  for (char c : text) width += CharWidth(font, scale, static_cast<uint8_t>(c));
  return width;
}

int FontHeight(const StrokeFont& font, const TextScale& scale) {
  return UnitsToPixelsY(font.top, scale);
}

const StrokeFont& CurrentFont() {
  return FontFor(State().font);
}

TextScale CurrentScale() {
  const GraphicsState& s = State();
  return ScaleFor(s.font, s.textSize, s.userMultX, s.userDivX, s.userMultY, s.userDivY);
}

}  // namespace detail

}  // namespace graphics
