// The stroked-text calls of the graphics library: text style, justification,
// drawing and measuring. Text runs horizontally only.
#include <string_view>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "bgi/text_metrics.h"
#include "bgi/text_raster.h"
#include "pc/video.h"

namespace graphics {

using detail::State;

namespace {

constexpr int kBottomText = 0;
constexpr int kCenterVertically = 1;

// The top-left corner of the text's box in viewport coordinates, from the
// anchor point and the justification.
void AnchorToTopLeft(int x, int y, int width, int height, int& left, int& top) {
  const detail::GraphicsState& s = State();
  left = x;
  if (s.justifyH == kCenterText) left = x - width / 2;
  if (s.justifyH == kRightText) left = x - width;
  top = y;
  if (s.justifyV == kBottomText) top = y - height;
  if (s.justifyV == kCenterVertically) top = y - height / 2;
}

void DrawText(int x, int y, std::string_view text) {
  const platform::VideoState& video = platform::Video();
  if (video.width <= 0 || text.empty()) return;
  const detail::StrokeFont& font = detail::CurrentFont();
  const detail::TextScale scale = detail::CurrentScale();
  int left = 0, top = 0;
  AnchorToTopLeft(x, y, detail::StringWidth(font, scale, text), detail::FontHeight(font, scale),
                  left, top);
  const detail::GraphicsState& s = State();
  detail::TextMask mask;
  detail::RasteriseText(font, scale, s.viewLeft + left, s.viewTop + top, text, video.width,
                        video.height, mask);
  // Each row's runs of ink go out as spans: every pixel once, in the drawing
  // colour and write mode.
  for (int row = 0; row < mask.height; ++row) {
    const uint8_t* bits = mask.bits.data() + static_cast<size_t>(row) * mask.width;
    for (int col = 0; col < mask.width;) {
      if (bits[col] == 0) {
        ++col;
        continue;
      }
      const int runStart = col;
      while (col < mask.width && bits[col] != 0) ++col;
      detail::PlotSpan(mask.left + runStart, mask.left + col - 1, mask.top + row, s.colour,
                       s.writeMode);
    }
  }
}

}  // namespace

void SetTextStyle(int font, int /*direction: horizontal only*/, int size) {
  State().font = font;
  State().textSize = size;
}

// Factors that are zero or negative would divide by zero or mirror the text;
// such a call leaves the factors as they were.
void SetUserCharSize(int multX, int divX, int multY, int divY) {
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) return;
  State().userMultX = multX;
  State().userDivX = divX;
  State().userMultY = multY;
  State().userDivY = divY;
}

void SetTextJustify(int horizontal, int vertical) {
  if (horizontal < kLeftText || horizontal > kRightText) return;
  if (vertical < kBottomText || vertical > kTopText) return;
  State().justifyH = horizontal;
  State().justifyV = vertical;
}

void OutTextXY(int x, int y, std::string_view text) {
  DrawText(x, y, text);
}

void OutText(std::string_view text) {
  DrawText(State().x, State().y, text);
  State().x += TextWidth(text);
}

int TextWidth(std::string_view text) {
  return detail::StringWidth(detail::CurrentFont(), detail::CurrentScale(), text);
}

int TextHeight(std::string_view /*text*/) {
  return detail::FontHeight(detail::CurrentFont(), detail::CurrentScale());
}

}  // namespace graphics
