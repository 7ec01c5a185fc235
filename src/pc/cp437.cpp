/*
 * Converts whole strings between code page 437 and UTF-8 one character at a time, leaving table
 * lookups and decoding to the header's constexpr functions.
 */
#include "pc/cp437.h"

namespace platform {
namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // No four-byte form is needed: the largest code point in the table is 0x25A0, which becomes E2
    // 96 A0.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // A lower bound, since bytes from 128 up grow to two or three.
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

int NextCp437Byte(std::string_view text, size_t& pos) {
  const int32_t cp = DecodeUtf8(text, pos);
  return cp < 0 ? -1 : UnicodeToCp437(static_cast<char32_t>(cp));
}

bool Utf8ToCp437(std::string_view utf8, std::string& out) {
  out.clear();
  size_t pos = 0;
  while (pos < utf8.size()) {
    const int code = NextCp437Byte(utf8, pos);
    if (code < 0) return false;
    out.push_back(static_cast<char>(code));
  }
  return true;
}

}  // namespace platform
