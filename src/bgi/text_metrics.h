// How the stroked fonts map to pixels: the font a text style selects, its
// scale at each size, and the widths and heights that follow.
#pragma once

#include <cstdint>
#include <string_view>

#include "bgi/text_font.h"

namespace graphics::detail {

// Pixels per font unit on each axis, as exact fractions, so that every glyph
// lands on the same pixels wherever it is drawn.
struct TextScale {
  int64_t xNum, xDen;
  int64_t yNum, yDen;
};

// The font that a SetTextStyle font number selects: the bold font for
// kBoldFont, the small font for every other number.
const StrokeFont& FontFor(int font);

// Size n from 1 to 10 draws a font at n/4 of its natural size; size 0
// (kUserCharSize) at the user factors of SetUserCharSize. Sizes above 10
// draw as 10, below 0 as 1.
TextScale ScaleFor(int font, int size, int multX, int divX, int multY, int divY);

// Font units to pixels, rounded to the nearest pixel.
int UnitsToPixelsX(int units, const TextScale& scale);
int UnitsToPixelsY(int units, const TextScale& scale);

// The pen movement of one character in whole pixels; a string's width is the
// sum over its characters, so drawing it in pieces ends where drawing it
// whole does.
int CharWidth(const StrokeFont& font, const TextScale& scale, uint8_t code);
int StringWidth(const StrokeFont& font, const TextScale& scale, std::string_view text);
// From the text's top line down to the baseline.
int FontHeight(const StrokeFont& font, const TextScale& scale);

// The font and scale of the current text style.
const StrokeFont& CurrentFont();
TextScale CurrentScale();

}  // namespace graphics::detail
