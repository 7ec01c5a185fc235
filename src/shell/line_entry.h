// The keyboard line editor of the graphics screens and the number field built
// on it. Neither shows a cursor or reads the mouse; a refused key only sounds
// the console bell.
#pragma once

#include <cstdint>
#include <string_view>

// Room for the longest text any caller edits: a player's name.
constexpr uint8_t kLongestLine = 48;

// Reads a line into a length-prefixed text: text[0] is the length, followed by
// room for `capacity` characters. The text starts empty and the call returns
// at Enter. Printable characters (code 32 and above) are drawn with OutText at
// the current position while the text is narrower than `widthLimit` pixels and
// shorter than `characterLimit`; Backspace takes the last one back and covers
// it, plus 4 pixels below, with a bar in the current fill. Relies on the
// caller's position, font, colour, fill and left/top justification.
void LineEntry(uint8_t* text, uint8_t capacity, int widthLimit, uint8_t characterLimit);

// The characters of a length-prefixed text.
std::string_view LineText(const uint8_t* text);

// Converts a typed number: leading spaces, then an optional + or - sign, then
// decimal digits or $ and hexadecimal digits. Nothing else may follow. A
// negative number wraps to its unsigned 16-bit value (-1 is 65535). False for
// an empty text, a sign alone, any other character, or more than 16 bits.
bool ConvertNumber(std::string_view text, uint16_t& value);

// Asks for a number at (x, y) until one in [minimum, maximum] is typed; a
// refused number is covered with the current fill and asked for again. The
// accepted text stays on the screen.
uint16_t NumberField(int x, int y, uint16_t minimum, uint16_t maximum, uint8_t characterLimit);
