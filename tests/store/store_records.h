// What the new-record box does with ALTES, for the store tests.
#pragma once

#include <cstdint>
#include <string>

#include "records/record_table.h"
#include "store/saved_files.h"

// An entry with the name in stored form.
BestTime EntryOf(uint16_t time, const std::string& name);
// A ranked win's record from the opening for update to the closing; false
// when the box would not open. The table the box shows afterwards goes to
// shown when given.
bool StoreRecord(int level, uint16_t time, const std::string& name, RecordTable* shown = nullptr);
// Level 1 to 10 of a table, its name as text.
std::pair<int, std::string> Holder(const RecordTable& table, int level);
// Level 1 to 10 as ALTES holds it now (the defaults without a file).
std::pair<int, std::string> StoredHolder(int level);
