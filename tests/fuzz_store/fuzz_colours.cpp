// Any COLORS is either offered and then replaces the whole table with the
// 6-bit values of its first 48 bytes, or is not offered and changes nothing; a saved table reads
// back unchanged.
#include <cstring>

#include "records/colour_table.h"
#include "store/saved_files.h"
#include "support/fuzz_scratch.h"

namespace {

const int kEntered = EnterScratchDirectory("store_fuzz");

bool AllSixBit() {
  for (const ColourEntry& e : ColourTable)
    if (e.red > 63 || e.green > 63 || e.blue > 63) return false;
  return true;
}

// What the start-up does on a yes; false when no question would be asked.
bool Restore() {
  ColourSchemeFile file;
  const bool offered = OpenColourScheme(file);
  ApplyOfferedColourScheme(file);
  CloseColourScheme(file);
  return offered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  REQUIRE(kEntered == 0);
  PutInput("COLORS", data, size);
  ResetColourTable();
  const bool offered = Restore();
  REQUIRE(AllSixBit());
  const bool builtIn = std::memcmp(ColourTable, kBuiltInColourTable, sizeof ColourTable) == 0;
  const bool fromFile = size >= 48 && std::memcmp(ColourTable, data, 48) == 0;
  REQUIRE(offered ? fromFile : builtIn);
  if (size < 48) REQUIRE(!offered);

  ColourEntry restored[16];
  std::memcpy(restored, ColourTable, sizeof restored);
  SaveColourScheme();
  REQUIRE(FileSize("COLORS") == 48);
  std::memset(ColourTable, 0, sizeof ColourTable);
  REQUIRE(Restore());
  REQUIRE(std::memcmp(ColourTable, restored, sizeof restored) == 0);
  return 0;
}
