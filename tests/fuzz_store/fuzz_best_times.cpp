// Any ALTES gives ten entries with times up to 9999 and names of at most 48
// characters, the same for display and for update; a record stored over it
// reads back with everything else unchanged.
#include <cstring>

#include "records/record_table.h"
#include "store/saved_files.h"
#include "support/fuzz_scratch.h"

namespace {

const int kEntered = EnterScratchDirectory("store_fuzz");

bool InRange(const RecordTable& table) {
  for (const BestTime& e : table.entries)
    if (e.time > kNoTime || e.name[0] > kNameCapacity) return false;
  return true;
}

// Times and the used name bytes; what lies past a name means nothing.
bool Same(const RecordTable& a, const RecordTable& b) {
  for (int k = 0; k < 10; ++k) {
    const BestTime &x = a.entries[k], &y = b.entries[k];
    if (x.time != y.time || x.name[0] != y.name[0]) return false;
    if (std::memcmp(x.name + 1, y.name + 1, x.name[0]) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  REQUIRE(kEntered == 0);
  PutInput("ALTES", data, size);
  RecordTable shown;
  ReadBestTimesForDisplay(shown);
  REQUIRE(InRange(shown));
  RecordTable defaults;
  DefaultRecordTable(defaults);
  if (size != 510) REQUIRE(Same(shown, defaults));

  BestTimesFile file;
  RecordTable updated;
  REQUIRE(OpenBestTimesForUpdate(file, updated));
  REQUIRE(Same(updated, shown));
  // The record goes to a level and with a name taken from the input.
  const int level = size > 0 ? data[0] % 10 : 0;
  BestTime& entry = updated.entries[level];
  entry.time = static_cast<uint16_t>(size % kNoTime);
  entry.name[0] = static_cast<uint8_t>(size % (kNameCapacity + 1));
  for (int i = 1; i <= entry.name[0]; ++i) entry.name[i] = data[(i - 1) % size];
  StoreBestTimes(file, updated);
  CloseBestTimes(file);
  REQUIRE(FileSize("ALTES") == 510);

  RecordTable reread;
  ReadBestTimesForDisplay(reread);
  REQUIRE(Same(reread, updated));
  return 0;
}
