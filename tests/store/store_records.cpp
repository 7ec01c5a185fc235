/*
 * Takes a best time through opening, storing and closing as a game would, and turns names between
 * plain text and their stored form.
 */
#include "store_records.h"

BestTime EntryOf(uint16_t time, const std::string& name) {
  BestTime entry{};
  entry.time = time;
  // The length comes first, then the characters: "Cy" becomes 2, 'C', 'y' before ComplementName
  // runs. The name must fit behind the length byte.
  entry.name[0] = static_cast<uint8_t>(name.size());
  name.copy(reinterpret_cast<char*>(entry.name + 1), name.size());
  ComplementName(entry.name);
  return entry;
}

bool StoreRecord(int level, uint16_t time, const std::string& name, RecordTable* shown) {
  BestTimesFile file;
  RecordTable table;
  if (!OpenBestTimesForUpdate(file, table)) return false;
  StoreBestTime(file, level, EntryOf(time, name), table);
  CloseBestTimes(file);
  if (shown != nullptr) *shown = table;
  return true;
}

std::pair<int, std::string> Holder(const RecordTable& table, int level) {
  BestTime entry = table.entries[level - 1];
  // Applying ComplementName again gives back the plain name; it works on a copy, so the table
  // keeps its stored form.
  ComplementName(entry.name);
  return {entry.time, std::string(entry.name + 1, entry.name + 1 + entry.name[0])};
}

std::pair<int, std::string> StoredHolder(int level) {
  RecordTable table;
  ReadBestTimesForDisplay(table);
  return Holder(table, level);
}
