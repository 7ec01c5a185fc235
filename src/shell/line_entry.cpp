/*
 * Reads a line of typed text on the graphics screen and turns it into a number. The text is kept
 * with its length in byte 0 and the characters after it, without a terminator. LineEntry edits it
 * key by key until Enter; NumberField adds ConvertNumber and a range check and starts over until
 * the value is acceptable. Erasing draws bars in the current fill, so the caller must have set one
 * that matches the background.
 */
#include "shell/line_entry.h"

#include <algorithm>

#include "bgi/graphics.h"
#include "pc/services/console_output.h"
#include "pc/services/keyboard.h"

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kFirstPrintable = 32;
// Erasing reaches this far below a character's box, so descenders go too.
constexpr int kEraseBelow = 4;

// Number fields: room for four characters, at most 200 pixels of them.
constexpr uint8_t kNumberCapacity = 4;
constexpr int kNumberWidthLimit = 200;

char* Characters(uint8_t* text) {
  return reinterpret_cast<char*>(text + 1);
}

void AcceptCharacter(uint8_t* text, uint8_t limit, int widthLimit, uint8_t key) {
  // The width is measured before the new character is added, so the last one accepted may reach
  // past widthLimit.
  if (graphics::TextWidth(LineText(text)) >= widthLimit || text[0] >= limit) {
    SoundBell();
    return;
  }
  const char c = static_cast<char>(key);
  graphics::OutText(std::string_view(&c, 1));
  Characters(text)[text[0]++] = c;
}

void TakeBackCharacter(uint8_t* text) {
  if (text[0] == 0) {
    SoundBell();
    return;
  }
  const std::string_view last(Characters(text) + text[0] - 1, 1);
  const int w = graphics::TextWidth(last);
  const int h = graphics::TextHeight(last);
  // The position moves back to the start of the erased character and stays there, so the next one
  // typed lands in its place.
  graphics::MoveRel(-w, 0);
  graphics::Bar(graphics::GetX(), graphics::GetY(), graphics::GetX() + w,
                graphics::GetY() + h + kEraseBelow);
  --text[0];
}

int DigitValue(char c, int base) {
  int digit = base;
  if (c >= '0' && c <= '9') digit = c - '0';
  if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  // In base 10 the letters give 10 to 15 and so are refused here, like characters that are no
  // digit at all.
  return digit < base ? digit : -1;
}

}  // namespace

std::string_view LineText(const uint8_t* text) {
  return std::string_view(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The text needs capacity + 1 bytes, the extra one for the length. Earlier content is discarded.
void LineEntry(uint8_t* text, uint8_t capacity, int widthLimit, uint8_t characterLimit) {
  // The variable's room bounds the text whatever limit the caller asks for.
  const uint8_t limit = std::min(capacity, characterLimit);
  text[0] = 0;
  for (;;) {
    const uint8_t key = ReadKeyChar();
    if (key == kEnter) return;
    if (key >= kFirstPrintable) {
      AcceptCharacter(text, limit, widthLimit, key);
    } else if (key == kBackspace) {
      TakeBackCharacter(text);
    } else {
      SoundBell();
    }
  }
}

// Accepts leading spaces, one sign and a '$' for hexadecimal, so "$1F" gives 31. On failure value
// is left untouched.
bool ConvertNumber(std::string_view text, uint16_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return false;
  uint32_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    // Checking after every digit keeps the 32-bit product from overflowing however long the text
    // is.
    if (magnitude > 0xFFFF) return false;
  }
  // A negative number wraps to 16 bits: "-1" becomes 65535, which a range check with a small
  // maximum then refuses.
  value = static_cast<uint16_t>(negative ? 0x10000 - magnitude : magnitude);
  return true;
}

// The minimum must not exceed the maximum, since the loop ends only with a value between them.
uint16_t NumberField(int x, int y, uint16_t minimum, uint16_t maximum, uint8_t characterLimit) {
  for (;;) {
    graphics::MoveTo(x, y);
    uint8_t text[kNumberCapacity + 1];
    LineEntry(text, kNumberCapacity, kNumberWidthLimit, characterLimit);
    uint16_t value = 0;
    if (ConvertNumber(LineText(text), value) && value >= minimum && value <= maximum) return value;
    const std::string_view typed = LineText(text);
    graphics::Bar(x, y, x + graphics::TextWidth(typed),
                  y + graphics::TextHeight(typed) + kEraseBelow);
  }
}
