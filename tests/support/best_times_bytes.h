// The best-times file written out byte by byte, for the tests that prepare
// or read one: ten entries of a 16-bit time, a name length and 48 name bytes,
// names stored bit-complemented.
#pragma once

#include <cstdint>
#include <string>

namespace test_support {

constexpr int kEntryBytes = 51;
constexpr int kFileBytes = 510;
constexpr uint16_t kNoTimeYet = 9999;

struct ShownEntry {
  uint16_t time;
  std::string name;  // as the player typed it
};

// One entry's 51 bytes: the time, the name's length and the name
// bit-complemented, its unused bytes zeros.
std::string EntryBytes(uint16_t time, const std::string& name);
// The file's bytes for ten entries given as text.
std::string RecordFileBytes(const ShownEntry (&entries)[10]);
// One entry of a file's bytes, its name turned back into text.
ShownEntry EntryInFile(const std::string& fileBytes, int entry);
// The placeholder name of an entry nobody has won, as shown.
std::string PlaceholderName();

}  // namespace test_support
