/*
 * Packs ten entries into 51-byte records and unpacks one by index: the time low byte first, the
 * name's length, then 48 bytes holding the complemented name.
 */
#include "record_bytes.h"

#include "records/record_table.h"
#include "store/saved_files.h"

namespace shell_test {

std::string RecordFileBytes(const ShownEntry (&entries)[10]) {
  std::string bytes;
  for (const ShownEntry& e : entries) {
    // A time of 600 is 0x0258, so its bytes are 58 02.
    bytes += static_cast<char>(e.time & 0xFF);
    bytes += static_cast<char>(e.time >> 8);
    bytes += static_cast<char>(e.name.size());
    // Only the name's own characters are complemented, the padding stays zero; a name must fit in
    // 48 characters.
    std::string name(48, '\0');
    for (size_t i = 0; i < e.name.size(); ++i) name[i] = static_cast<char>(~e.name[i]);
    bytes += name;
  }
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
  for (int i = 0; i < table.entries[0].name[0]; ++i) {
    name += static_cast<char>(~table.entries[0].name[1 + i]);
  }
  return name;
}

}  // namespace shell_test
