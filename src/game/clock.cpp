#include "game/clock.h"

#include <cstdio>

#include "bgi/graphics.h"
#include "pc/services/mouse.h"
#include "pc/services/timing.h"
#include "records/game_records.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"

namespace {

// A number right-aligned in four characters; a longer text is cut to its
// first four.
struct CounterText {
  char chars[4];
};

CounterText FourCharacters(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", value);
  CounterText out;
  for (int i = 0; i < 4; ++i) out.chars[i] = text[i];
  return out;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void DrawDigit(int x, uint8_t digit) {
  graphics::PutImage(x, kCounterDigitY, DigitImages[digit], graphics::kCopyPut);
}

}  // namespace

void StartClock() {
  LastSecond = CurrentSecond();
  ElapsedSeconds = 0;
}

void TickClock() {
  const uint8_t second = CurrentSecond();
  if (second == LastSecond || ElapsedSeconds == kClockLimit) return;
  ++ElapsedSeconds;
  DrawClock();
  LastSecond = second;
}

void TickClockQuietly() {
  const uint8_t second = CurrentSecond();
  if (second != LastSecond && ElapsedSeconds != kClockLimit) ++ElapsedSeconds;
  LastSecond = second;
}

void DrawClock() {
  const CounterText text = FourCharacters(ElapsedSeconds);
  int16_t x, y;
  MousePosition(x, y);
  // The pointer is hidden only when it could be over the status bar.
  const bool pointerInTheWay = y < FieldTop;
  for (int i = 0; i < 4; ++i) {
    if (!IsDigit(text.chars[i])) continue;  // a blank keeps what it shows
    const auto digit = static_cast<uint8_t>(text.chars[i] - '0');
    if (digit == ShownClockDigits[i]) continue;
    if (pointerInTheWay) MouseHide();
    DrawDigit(ClockDigitX[i], digit);
    if (pointerInTheWay) MouseShow();
    ShownClockDigits[i] = digit;
  }
}

void DrawMinesLeft() {
  const CounterText text = FourCharacters(MinesLeft);
  for (int i = 0; i < 4; ++i) {
    const char c = text.chars[i];
    DrawDigit(kMinesDigitX[i], IsDigit(c) ? static_cast<uint8_t>(c - '0') : uint8_t{DigitBlank});
  }
  // The minus always stands leftmost, whatever the number of digits.
  if (MinesLeft < 0) DrawDigit(kMinesDigitX[0], DigitMinus);
}
