/*
 * Converts between readable best-times entries and their stored bytes, so tests can build an ALTES
 * table or look into one. An entry takes 2 + 1 + 48 = 51 bytes, ten of them 510.
 */
#include "support/best_times_bytes.h"

#include "records/record_table.h"
#include "store/saved_files.h"

namespace test_support {

std::string EntryBytes(uint16_t time, const std::string& name) {
  std::string bytes;
  // Low byte first: 300 is stored as 0x2C, 0x01.
  bytes += static_cast<char>(time & 0xFF);
  bytes += static_cast<char>(time >> 8);
  bytes += static_cast<char>(name.size());
  std::string stored(48, '\0');
  // Letters are stored complemented, the unused rest as plain zeros. The name must fit in 48
  // characters.
  for (size_t i = 0; i < name.size(); ++i) stored[i] = static_cast<char>(~name[i]);
  return bytes + stored;
}

std::string RecordFileBytes(const ShownEntry (&entries)[10]) {
  std::string bytes;
  for (const ShownEntry& e : entries) bytes += EntryBytes(e.time, e.name);
  return bytes;
}

ShownEntry EntryInFile(const std::string& fileBytes, int entry) {
  const auto byte = [&](int i) {
    return static_cast<uint8_t>(fileBytes.at(entry * kEntryBytes + i));
  };
  ShownEntry e{static_cast<uint16_t>(byte(0) | byte(1) << 8), ""};
  for (int i = 0; i < byte(2); ++i) e.name += static_cast<char>(~byte(3 + i));
  return e;
}

std::string PlaceholderName() {
  RecordTable table;
  DefaultRecordTable(table);
  std::string name;
  // name[0] is the length, stored uncomplemented; the letters follow from name[1].
  for (int i = 0; i < table.entries[0].name[0]; ++i) {
    name += static_cast<char>(~table.entries[0].name[1 + i]);
  }
  return name;
}

}  // namespace test_support
