// One edition's catalogue: every message id with its text as written in
// UTF-8, converted to code page 437 bytes while compiling. A catalogue that
// misses an id, lists one twice, holds a character outside code page 437 or a
// text longer than 255 characters does not compile. The page's texts
// (IsPageMessage) are shown by the browser alone, in any character: they are
// checked for UTF-8 and length but kept out of the code page 437 form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lang/message_id.h"
#include "pc/cp437.h"

namespace lang {

inline constexpr const char* kAbsent = nullptr;  // the edition has no such text
inline constexpr size_t kMaxTextLength = 255;

// The code page 437 byte of a text's character, or -1. Texts hold printable
// characters only, so the control codes count as missing.
constexpr int Cp437ByteOf(char32_t codePoint) {
  const int byte = platform::UnicodeToCp437(codePoint);
  return byte < 0x20 || byte == 0x7F ? -1 : byte;
}

struct CatalogueEntry {
  MessageId id;
  const char* utf8;  // or kAbsent
};

template <size_t kCapacity>
struct Cp437Catalogue {
  static constexpr uint16_t kNoText = 0xFFFF;
  char bytes[kCapacity];          // the texts, each ended by a zero byte
  uint16_t start[kMessageCount];  // where each id's text begins, or kNoText

  constexpr const char* Text(MessageId id) const {
    if (id >= kMessageCount || start[id] == kNoText) return nullptr;
    return bytes + start[id];
  }
};

// Room for every text the game shows: a UTF-8 text never has fewer bytes than
// its code page 437 form.
template <size_t kEntries>
constexpr size_t CatalogueCapacity(const CatalogueEntry (&entries)[kEntries]) {
  size_t bytes = 0;
  for (const CatalogueEntry& entry : entries) {
    if (entry.utf8 == kAbsent || IsPageMessage(entry.id)) continue;
    for (const char* c = entry.utf8; *c != '\0'; ++c) ++bytes;
    ++bytes;
  }
  return bytes == 0 ? 1 : bytes;
}

// A throw reached while compiling is a compile error that points at its
// reason.
template <size_t kCapacity, size_t kEntries>
consteval Cp437Catalogue<kCapacity> ConvertCatalogue(const CatalogueEntry (&entries)[kEntries]) {
  Cp437Catalogue<kCapacity> out{};
  bool listed[kMessageCount] = {};
  size_t used = 0;
  for (const CatalogueEntry& entry : entries) {
    if (entry.id >= kMessageCount) throw "unknown message id";
    if (listed[entry.id]) throw "message id listed twice";
    listed[entry.id] = true;
    out.start[entry.id] = Cp437Catalogue<kCapacity>::kNoText;
    if (entry.utf8 == kAbsent) continue;
    const bool page = IsPageMessage(entry.id);
    const size_t begin = used;
    size_t length = 0;
    for (size_t pos = 0; entry.utf8[pos] != '\0';) {
      const int32_t codePoint = platform::DecodeUtf8(entry.utf8, pos);
      if (codePoint < 0) throw "malformed UTF-8 in a text";
      ++length;
      if (page) continue;
      const int byte = Cp437ByteOf(static_cast<char32_t>(codePoint));
      if (byte < 0) throw "character outside code page 437 in a text";
      out.bytes[used++] = static_cast<char>(byte);
    }
    if (length > kMaxTextLength) throw "text longer than 255 characters";
    if (page) continue;
    out.start[entry.id] = static_cast<uint16_t>(begin);
    out.bytes[used++] = '\0';
  }
  for (bool wasListed : listed) {
    if (!wasListed) throw "message id missing from the catalogue";
  }
  return out;
}

// The catalogue made from kTexts while compiling, and the reading of one of
// its texts: the code page 437 bytes, or nullptr when the edition has none.
// The UTF-8 entries themselves are used only while compiling and stay out of
// the program.
template <const auto& kTexts>
inline constexpr auto kCatalogueOf = ConvertCatalogue<CatalogueCapacity(kTexts)>(kTexts);

template <const auto& kTexts>
const char* CatalogueText(MessageId id) {
  return kCatalogueOf<kTexts>.Text(id);
}

}  // namespace lang
