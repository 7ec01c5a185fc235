// Code page 437, the character set of the game's texts, and its mapping to
// Unicode for the host's text input and terminal output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of a code page 437 byte (bytes 0-31 and 127 map to
// their ASCII control code points).
char32_t Cp437ToUnicode(uint8_t code);

// The code page 437 byte of a code point, or -1 when the code page lacks it.
int UnicodeToCp437(char32_t codePoint);

// Converts code page 437 bytes to UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);

// Converts UTF-8 to code page 437; false when a character has no code page
// 437 byte or the UTF-8 is malformed (out then holds what converted).
bool Utf8ToCp437(std::string_view utf8, std::string& out);

// Decodes one UTF-8 character at text[pos]; advances pos. Returns -1 on
// malformed input (pos advanced past the bad byte).
int32_t DecodeUtf8(std::string_view text, size_t& pos);

// The code page 437 byte of the UTF-8 character at text[pos], or -1 when it
// is malformed or the code page lacks it; advances pos as DecodeUtf8 does.
// Every conversion of UTF-8 text to the game's bytes reads through it.
int NextCp437Byte(std::string_view text, size_t& pos);

}  // namespace platform
