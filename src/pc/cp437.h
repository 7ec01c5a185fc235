// Code page 437, the character set of the game's texts, and its mapping to
// Unicode for the host's text input and terminal output. The table and the
// decoder are constexpr: the catalogues are converted with them while
// compiling, the backends use them while running.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The code points of bytes 128-255.
inline constexpr char32_t kCp437HighHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128 Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136 ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144 É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152 ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160 á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168 ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176 box drawing
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224 α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232 Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248 ° ∙ · √ ⁿ ² ■ nbsp
};

// The Unicode code point of a code page 437 byte (bytes 0-31 and 127 map to
// their ASCII control code points).
constexpr char32_t Cp437ToUnicode(uint8_t code) {
  return code < 128 ? code : kCp437HighHalf[code - 128];
}

// The code page 437 byte of a code point, or -1 when the code page lacks it.
constexpr int UnicodeToCp437(char32_t codePoint) {
  if (codePoint < 128) return static_cast<int>(codePoint);
  for (int i = 0; i < 128; ++i) {
    if (kCp437HighHalf[i] == codePoint) return 128 + i;
  }
  return -1;
}

// Decodes one UTF-8 character at text[pos]; advances pos. Returns -1 on
// malformed input (overlong forms, surrogates, beyond U+10FFFF, a sequence
// cut short), pos then past the bad lead byte or at the bad trailing one.
constexpr int32_t DecodeUtf8(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(pos++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || (extra == 3 && lead > 0xF4)) return -1;
  int32_t cp = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (byte(pos++) & 0x3F);
  }
  constexpr int32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

// Converts code page 437 bytes to UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);

// Converts UTF-8 to code page 437; false when a character has no code page
// 437 byte or the UTF-8 is malformed (out then holds what converted).
bool Utf8ToCp437(std::string_view utf8, std::string& out);

// The code page 437 byte of the UTF-8 character at text[pos], or -1 when it
// is malformed or the code page lacks it; advances pos as DecodeUtf8 does.
// Every conversion of UTF-8 text to the game's bytes reads through it.
int NextCp437Byte(std::string_view text, size_t& pos);

}  // namespace platform
