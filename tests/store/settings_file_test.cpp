/*
 * Pins down the NIVELL file byte by byte and the rules by which a record is accepted. Tests set
 * the global GameSettings, write or plant the file, then read it and compare fields and bytes. A
 * missing or unusable file must give level J, so kCustom is put in GameSettings before such
 * readings: it differs from level J and shows that the reading really replaced it.
 */
#include <array>

#include "records/game_settings.h"
#include "scratch_directory.h"
#include "store/saved_files.h"

namespace {

using SettingsFile = InScratchDirectory;

std::array<int, 5> Fields(const BoardSettings& s) {
  return {s.width, s.height, s.level, s.mines, s.ranked};
}

const BoardSettings kLevelJ{10, 10, 10, 10, 1};
const BoardSettings kCustom{17, 12, 0, 50, 0};

TEST_F(SettingsFile, MissingFileMeansLevelJAndCreatesNothing) {
  GameSettings = kCustom;
  ReadSettings();
  EXPECT_EQ(Fields(GameSettings), Fields(kLevelJ));
  EXPECT_TRUE(DirectoryIsEmpty());
}

struct Layout {
  const char* what;
  BoardSettings settings;
  Bytes bytes;
};

// Width and height come before the level; the mine count is unaligned.
TEST_F(SettingsFile, WritesAndReadsTheSixByteRecord) {
  // Bytes are width, height, level, mines low, mines high, ranked. 1051 mines are 0x041B, stored
  // as 0x1B, 0x04. The most mines leave two cells free: 39 * 27 - 2 = 1051, and 10 * 10 - 2 = 98
  // on the smallest board.
  const Layout layouts[] = {
      {"level A", {39, 27, 1, 210, 1}, {39, 27, 1, 210, 0, 1}},
      {"level J", {10, 10, 10, 10, 1}, {10, 10, 10, 10, 0, 1}},
      {"custom, most mines", {39, 27, 0, 1051, 0}, {39, 27, 0, 0x1B, 0x04, 0}},
      {"custom, smallest", {10, 10, 0, 98, 0}, {10, 10, 0, 98, 0, 0}},
      {"custom, fewest mines", {39, 10, 0, 10, 0}, {39, 10, 0, 10, 0, 0}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    GameSettings = layout.settings;
    WriteSettings();
    EXPECT_EQ(FileBytes("NIVELL"), layout.bytes);

    // Differs from every layout above, so a reading that did nothing would show.
    GameSettings = kCustom;
    ReadSettings();
    EXPECT_EQ(Fields(GameSettings), Fields(layout.settings));
  }
}

TEST_F(SettingsFile, UnusableFileMeansLevelJAndIsLeftAsItWas) {
  // The entries sit just outside a limit or contradict themselves. Mines of 10, 1 mean 10 + 256 =
  // 266, too many for 100 cells, yet would pass as 10 if the high byte were ignored. Predefined
  // levels must match their own board and mine count and be ranked; a custom board must not be.
  const std::pair<const char*, Bytes> files[] = {
      {"empty", {}},
      {"short", {39, 27, 1, 210, 0}},
      {"width 9", {9, 10, 0, 10, 0, 0}},
      {"width 40", {40, 10, 0, 10, 0, 0}},
      {"height 9", {10, 9, 0, 10, 0, 0}},
      {"height 28", {10, 28, 0, 10, 0, 0}},
      {"level 11", {10, 10, 11, 10, 0, 1}},
      {"9 mines", {10, 10, 0, 9, 0, 0}},
      {"mines fill all but one cell", {10, 10, 0, 99, 0, 0}},
      {"mines beyond 8 bits", {10, 10, 0, 10, 1, 0}},
      {"custom board ranked", {17, 12, 0, 50, 0, 1}},
      {"predefined level unranked", {39, 27, 1, 210, 0, 0}},
      {"ranked flag 2", {17, 12, 0, 50, 0, 2}},
      {"level C with level A's board", {39, 27, 3, 210, 0, 1}},
      {"level A with another mine count", {39, 27, 1, 211, 0, 1}},
      {"level J with another width", {11, 10, 10, 10, 0, 1}},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    PutFile("NIVELL", bytes);
    GameSettings = kCustom;
    ReadSettings();
    EXPECT_EQ(Fields(GameSettings), Fields(kLevelJ));
    EXPECT_EQ(FileBytes("NIVELL"), bytes);
  }
}

// A record followed by more bytes (the end-of-file mark a DOS text copy
// appends) is read as the record alone; the next write leaves just the record.
TEST_F(SettingsFile, ARecordFollowedByMoreBytesIsRead) {
  PutFile("NIVELL", {15, 12, 0, 26, 0, 0, 0x1A});
  ReadSettings();
  EXPECT_EQ(Fields(GameSettings), Fields(BoardSettings{15, 12, 0, 26, 0}));
  WriteSettings();
  EXPECT_EQ(FileBytes("NIVELL"), (Bytes{15, 12, 0, 26, 0, 0}));
}

TEST_F(SettingsFile, WritingReplacesALongerFile) {
  // None of the old 100 bytes may remain behind the new six.
  PutFile("NIVELL", Bytes(100, 0xAA));
  GameSettings = kCustom;
  WriteSettings();
  EXPECT_EQ(FileBytes("NIVELL"), (Bytes{17, 12, 0, 50, 0, 0}));
}

}  // namespace
