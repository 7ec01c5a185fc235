/*
 * Converts between code page 437 bytes and Unicode. The lower 128 codes are the same in both, so
 * one table for the upper half serves both directions: indexed by byte one way, searched by code
 * point the other. Text from the host passes through DecodeUtf8 and then the table search, and -1
 * from either step means there is no usable byte.
 */
#include "platform/cp437.h"

namespace platform {
namespace {

constexpr char32_t kHighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

// Three bytes are the longest form needed, since every table entry is below 0x10000. For example,
// 0x2591 becomes E2 96 91.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) {
  return code < 128 ? code : kHighHalf[code - 128];
}

int UnicodeToCp437(char32_t cp) {
  if (cp < 128) return static_cast<int>(cp);
  for (int i = 0; i < 128; ++i) {
    // The search returns the table position plus 128: 0x00E9 is at position 2, giving byte 130.
    if (kHighHalf[i] == cp) return 128 + i;
  }
  return -1;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

int32_t DecodeUtf8(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  // The caller must ensure pos is inside the text, as this read is not checked.
  uint8_t lead = byte(pos++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || (extra == 3 && lead > 0xF4)) return -1;
  // The mask keeps the lead byte's payload: five bits for one following byte, four for two, three
  // for three.
  int32_t cp = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed. After E2 41, pos is left on 41, so the next call reads
    // it as 'A'.
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (byte(pos++) & 0x3F);
  }
  static constexpr int32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  // Overlong forms are refused: E0 80 AF decodes to 0x2F, below the three-byte minimum of 0x800.
  // Surrogates and values past 0x10FFFF fail too, with pos already beyond the whole sequence.
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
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
