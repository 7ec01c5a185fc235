// Any ALTES gives ten entries with times up to 9999 and names of at most 48
// characters, the same for display and for update: each entry of its first
// 510 bytes that is in range, the default one in the place of any other. A
// faster time stored over it reads back with everything else unchanged, in a
// file of the table alone; a time that is not faster leaves the file as it
// was.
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
bool SameEntry(const BestTime& x, const BestTime& y) {
  return x.time == y.time && x.name[0] == y.name[0] &&
         std::memcmp(x.name + 1, y.name + 1, x.name[0]) == 0;
}

bool Same(const RecordTable& a, const RecordTable& b) {
  for (int k = 0; k < 10; ++k)
    if (!SameEntry(a.entries[k], b.entries[k])) return false;
  return true;
}

// Entry k as the file holds it, or the default when it is out of range.
BestTime Expected(const uint8_t* data, int k, const BestTime& fallback) {
  const uint8_t* in = data + 51 * k;
  BestTime entry{};
  entry.time = static_cast<uint16_t>(in[0] | in[1] << 8);
  entry.name[0] = in[2];
  if (entry.time > kNoTime || entry.name[0] > kNameCapacity) return fallback;
  std::memcpy(entry.name + 1, in + 3, entry.name[0]);
  return entry;
}

bool FileIs(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen("ALTES", "rb");
  if (file == nullptr) return false;
  bool same = true;
  for (size_t i = 0; same && i < size; ++i) same = std::fgetc(file) == data[i];
  same = same && std::fgetc(file) == EOF;
  std::fclose(file);
  return same;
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
  if (size < 510) REQUIRE(Same(shown, defaults));
  for (int k = 0; size >= 510 && k < 10; ++k)
    REQUIRE(SameEntry(shown.entries[k], Expected(data, k, defaults.entries[k])));

  BestTimesFile file;
  RecordTable updated;
  REQUIRE(OpenBestTimesForUpdate(file, updated));
  REQUIRE(Same(updated, shown));
  // The record goes to a level and with a name taken from the input.
  const int level = size > 0 ? data[0] % 10 : 0;
  BestTime entry{};
  entry.time = static_cast<uint16_t>(size % kNoTime);
  entry.name[0] = static_cast<uint8_t>(size % (kNameCapacity + 1));
  for (int i = 1; i <= entry.name[0]; ++i) entry.name[i] = data[(i - 1) % size];
  const bool faster = entry.time < updated.entries[level].time;
  StoreBestTime(file, level + 1, entry, updated);
  CloseBestTimes(file);
  if (!faster) {
    REQUIRE(Same(updated, shown));
    REQUIRE(FileIs(data, size));
    return 0;
  }
  REQUIRE(SameEntry(updated.entries[level], entry));
  for (int k = 0; k < 10; ++k)
    REQUIRE(k == level || SameEntry(updated.entries[k], shown.entries[k]));
  REQUIRE(FileSize("ALTES") == 510);

  RecordTable reread;
  ReadBestTimesForDisplay(reread);
  REQUIRE(Same(reread, updated));
  return 0;
}
