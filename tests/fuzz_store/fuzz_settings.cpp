// Any NIVELL gives a playable board, the one of its first six bytes when they
// make one; the board writes as six bytes and reads back unchanged.
#include "records/game_settings.h"
#include "store/saved_files.h"
#include "support/fuzz_scratch.h"

namespace {

// Runs once while statics are initialised, so all inputs share one directory; the result can only
// be checked later, in the entry point.
const int kEntered = EnterScratchDirectory("store_fuzz");

bool Same(const BoardSettings& a, const BoardSettings& b) {
  return a.width == b.width && a.height == b.height && a.level == b.level && a.mines == b.mines &&
         a.ranked == b.ranked;
}

// Level 0 is a custom board and must be unranked; levels 1 to 10 must be ranked and match row
// level - 1 of the table. The mine limit leaves two cells free: 98 mines at most on a 10 x 10
// board.
bool Playable(const BoardSettings& s) {
  if (s.width < 10 || s.width > 39 || s.height < 10 || s.height > 27) return false;
  if (s.mines < 10 || s.mines > s.width * s.height - 2 || s.level > 10) return false;
  if (s.level == 0) return s.ranked == 0;
  const LevelRow& row = LevelTable[s.level - 1];
  return s.ranked == 1 && s.width == row.width && s.height == row.height && s.mines == row.mines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  REQUIRE(kEntered == 0);
  PutInput("NIVELL", data, size);
  GameSettings = {};
  ReadSettings();
  const BoardSettings read = GameSettings;
  REQUIRE(Playable(read));
  if (size >= 6) {
    // The 16-bit field is stored low byte first: bytes 35 and 1 give 35 + 256 = 291.
    const BoardSettings given{data[0], data[1], data[2],
                              static_cast<uint16_t>(data[3] | data[4] << 8), data[5]};
    REQUIRE(Same(read, Playable(given) ? given : DefaultGameSettings()));
  } else {
    REQUIRE(Same(read, DefaultGameSettings()));
  }

  WriteSettings();
  REQUIRE(FileSize("NIVELL") == 6);
  // Cleared so that values left in memory cannot pass for values read back.
  GameSettings = {};
  ReadSettings();
  REQUIRE(Same(GameSettings, read));
  return 0;
}
