#include <filesystem>
#include <string>
#include <utility>

#include "records/record_table.h"
#include "scratch_directory.h"
#include "store/saved_files.h"
#include "store_records.h"
#include "support/best_times_bytes.h"

namespace {

using BestTimesFileTest = InScratchDirectory;
using Shown = std::vector<std::pair<int, std::string>>;

// The ten rows as the best-times screen shows them: time and name as text.
Shown ShownRows(const RecordTable& table) {
  Shown rows;
  // Taken by value because ComplementName works in place; a reference would turn the caller's
  // table from stored form into plain text.
  for (BestTime entry : table.entries) {
    ComplementName(entry.name);
    // The length byte is not complemented, so it can bound the text that starts right after it.
    rows.emplace_back(entry.time, std::string(entry.name + 1, entry.name + 1 + entry.name[0]));
  }
  return rows;
}

const Shown kDefaultRows(10, {9999, "-"});

// One 51-byte entry as it lies in the file: unused name bytes are zeros.
Bytes EntryBytes(uint16_t time, const std::string& name) {
  const std::string bytes = test_support::EntryBytes(time, name);
  return Bytes(bytes.begin(), bytes.end());
}

Bytes FileOf(const std::vector<Bytes>& entries) {
  Bytes file;
  for (const Bytes& entry : entries) file.insert(file.end(), entry.begin(), entry.end());
  return file;
}

Bytes TableOfTen(uint16_t time, const std::string& name) {
  // The parentheses matter: they ask for ten copies of one entry.
  return FileOf(std::vector<Bytes>(10, EntryBytes(time, name)));
}

RecordTable ReadForDisplay() {
  RecordTable table;
  ReadBestTimesForDisplay(table);
  return table;
}

TEST(ComplementName, TurnsTextIntoStoredFormAndBack) {
  // Each name byte is inverted within the given length: 'A' is 0x41 and becomes 0xBE, 'n' is 0x6E
  // and becomes 0x91. The 'x' after a length of 3 must stay as it is.
  const std::pair<Bytes, Bytes> cases[] = {
      {{0, 'x'}, {0, 'x'}},  // an empty name: the byte after it is no part of it
      {{3, 'A', 'n', 'n', 'x'}, {3, 0xBE, 0x91, 0x91, 'x'}},
      {{2, 0x00, 0xFF}, {2, 0xFF, 0x00}},
  };
  for (const auto& [text, stored] : cases) {
    Bytes name = text;
    ComplementName(name.data());
    EXPECT_EQ(name, stored);
    // Inverting twice gives back the start, so one function serves both directions.
    ComplementName(name.data());
    EXPECT_EQ(name, text);
  }
}

TEST_F(BestTimesFileTest, WithoutAFileTheDefaultsShowAndNothingIsCreated) {
  EXPECT_EQ(ShownRows(ReadForDisplay()), kDefaultRows);
  RecordTable defaults;
  DefaultRecordTable(defaults);
  EXPECT_EQ(ShownRows(defaults), kDefaultRows);
  EXPECT_TRUE(DirectoryIsEmpty());
}

TEST_F(BestTimesFileTest, FirstRankedWinCreatesNineDefaultsAndTheNewEntry) {
  ASSERT_TRUE(StoreRecord(3, 321, "Ann"));

  // 0x27 * 256 + 0x0F = 9999, and '-' is 0x2D, whose complement is 0xD2.
  const Bytes placeholder = {0x0F, 0x27, 1, 0xD2};  // 9999, "-" in stored form
  Bytes defaultEntry = placeholder;
  defaultEntry.resize(51, 0);
  // 321 is 0x0141, so 0x41 comes first.
  Bytes annEntry = {0x41, 0x01, 3, 0xBE, 0x91, 0x91};
  annEntry.resize(51, 0);
  std::vector<Bytes> entries(10, defaultEntry);
  entries[2] = annEntry;
  EXPECT_EQ(FileBytes("ALTES"), FileOf(entries));

  Shown rows = kDefaultRows;
  rows[2] = {321, "Ann"};
  EXPECT_EQ(ShownRows(ReadForDisplay()), rows);
}

TEST_F(BestTimesFileTest, NamesFromEmptyToFullFieldKeepTheirBytes) {
  const std::string names[] = {"", "Q", "Zoe Tillerman-Grau", std::string(48, 'w'),
                               std::string("\x01\x80\xFE", 3)};
  uint16_t time = 9998;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(StoreRecord(10, --time, name));
    const Bytes file = FileBytes("ALTES");
    ASSERT_EQ(file.size(), 510u);
    EXPECT_EQ(Bytes(file.begin() + 9 * 51, file.end()), EntryBytes(time, name));
    EXPECT_EQ(ShownRows(ReadForDisplay())[9], std::make_pair(int{time}, name));
  }
}

// A time goes in only where it beats the stored one: a slower or equal one
// leaves the holder (another game may have stored a faster time since this
// one read the table), and the table given back is the stored one.
TEST_F(BestTimesFileTest, EachRecordReplacesOnlyItsLevelAndOnlyWhenFaster) {
  ASSERT_TRUE(StoreRecord(1, 9, "Al"));
  ASSERT_TRUE(StoreRecord(10, 75, "Jo"));
  ASSERT_TRUE(StoreRecord(1, 5, "Bea"));
  const Bytes stored = FileBytes("ALTES");
  Shown rows = kDefaultRows;
  rows[0] = {5, "Bea"};
  rows[9] = {75, "Jo"};
  EXPECT_EQ(ShownRows(ReadForDisplay()), rows);
  for (const uint16_t slower : {5, 6, 9998}) {
    SCOPED_TRACE(slower);
    BestTimesFile file;
    RecordTable table;
    ASSERT_TRUE(OpenBestTimesForUpdate(file, table));
    table.entries[0] = EntryOf(slower, "Cy");  // what the box had in mind
    StoreBestTime(file, 1, EntryOf(slower, "Cy"), table);
    CloseBestTimes(file);
    EXPECT_EQ(ShownRows(table), rows);
    EXPECT_EQ(FileBytes("ALTES"), stored);
  }
}

// A win that is no record creates the file and leaves it empty.
TEST_F(BestTimesFileTest, AnEmptyFileReadsAsTheDefaults) {
  BestTimesFile file;
  RecordTable table;
  // The first pass creates the file, the second opens it already there and empty. Closing without
  // storing must write nothing.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(OpenBestTimesForUpdate(file, table));
    EXPECT_EQ(ShownRows(table), kDefaultRows);
    CloseBestTimes(file);
    ASSERT_TRUE(Exists("ALTES"));
    EXPECT_TRUE(FileBytes("ALTES").empty());
  }
  EXPECT_EQ(ShownRows(ReadForDisplay()), kDefaultRows);
}

TEST_F(BestTimesFileTest, ShortFileShowsDefaultsAndIsRewrittenWholeOnARecord) {
  const Bytes good = TableOfTen(100, "Bob");
  // 509 bytes: nine entries are still complete, yet the whole table counts as defaults.
  const Bytes shortFile(good.begin(), good.end() - 1);
  PutFile("ALTES", shortFile);
  EXPECT_EQ(ShownRows(ReadForDisplay()), kDefaultRows);
  EXPECT_EQ(FileBytes("ALTES"), shortFile);

  ASSERT_TRUE(StoreRecord(2, 44, "Cy"));
  Shown rows = kDefaultRows;
  rows[1] = {44, "Cy"};
  EXPECT_EQ(FileBytes("ALTES").size(), 510u);
  EXPECT_EQ(ShownRows(ReadForDisplay()), rows);
}

// The end-of-file mark of a DOS text copy after the table: the ten holders
// are shown; a record writes the records alone, whatever followed them.
TEST_F(BestTimesFileTest, ATableFollowedByMoreBytesIsReadAndRewrittenAlone) {
  Bytes file = TableOfTen(100, "Bob");
  file.push_back(0x1A);
  PutFile("ALTES", file);
  EXPECT_EQ(ShownRows(ReadForDisplay()), Shown(10, {100, "Bob"}));

  ASSERT_TRUE(StoreRecord(2, 44, "Cy"));
  std::vector<Bytes> entries(10, EntryBytes(100, "Bob"));
  entries[1] = EntryBytes(44, "Cy");
  EXPECT_EQ(FileBytes("ALTES"), FileOf(entries));
}

// One entry out of range counts as a default one; the nine others stay, and
// a record writes the whole table back with the default in the bad place.
TEST_F(BestTimesFileTest, AnEntryOutOfRangeCountsAsADefaultOne) {
  const Bytes good = TableOfTen(100, "Bob");
  const struct {
    const char* what;
    int level;
    size_t offset;
    std::vector<uint8_t> bytes;
  } damages[] = {
      {"time 10000 at level J", 10, 0, {0x10, 0x27}},
      {"time 65535 at level A", 1, 0, {0xFF, 0xFF}},
      {"name length 49 at level A", 1, 2, {49}},
      {"name length 255 at level E", 5, 2, {255}},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    Bytes bytes = good;
    std::copy(damage.bytes.begin(), damage.bytes.end(),
              bytes.begin() + (damage.level - 1) * 51 + damage.offset);
    PutFile("ALTES", bytes);
    Shown rows(10, {100, "Bob"});
    rows[damage.level - 1] = {9999, "-"};
    EXPECT_EQ(ShownRows(ReadForDisplay()), rows);
    EXPECT_EQ(FileBytes("ALTES"), bytes);

    ASSERT_TRUE(StoreRecord(2, 44, "Cy"));
    std::vector<Bytes> entries(10, EntryBytes(100, "Bob"));
    entries[damage.level - 1] = EntryBytes(9999, "-");
    // No damage is placed at level 2, so this never hides the default entry set just before.
    entries[1] = EntryBytes(44, "Cy");
    EXPECT_EQ(FileBytes("ALTES"), FileOf(entries));
  }
}

TEST_F(BestTimesFileTest, UnusedNameBytesAreIgnoredAndWrittenBackAsZeros) {
  Bytes file = TableOfTen(9999, "Ed");
  // Time, length and "Ed" take 2 + 1 + 2 = 5 bytes, which leaves 46 unused in each entry.
  for (int k = 0; k < 10; ++k) std::fill_n(file.begin() + 51 * k + 5, 46, 0x55);
  PutFile("ALTES", file);
  EXPECT_EQ(ShownRows(ReadForDisplay()), Shown(10, {9999, "Ed"}));

  ASSERT_TRUE(StoreRecord(4, 12, "Ed"));
  Bytes expected = TableOfTen(9999, "Ed");
  const Bytes fourth = EntryBytes(12, "Ed");
  std::copy(fourth.begin(), fourth.end(), expected.begin() + 3 * 51);
  EXPECT_EQ(FileBytes("ALTES"), expected);
}

TEST_F(BestTimesFileTest, WriteProtectedFileIsShownButNeverUpdated) {
  const Bytes file = TableOfTen(60, "Di");
  PutFile("ALTES", file);
  namespace fs = std::filesystem;
  fs::permissions("ALTES", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(".", fs::perms::all);  // the player may look in the directory
  const int failures = FailuresAsAPlayer([] {
    BestTimesFile update;
    RecordTable table;
    const bool opened = OpenBestTimesForUpdate(update, table);
    const bool shown = ShownRows(ReadForDisplay()) == Shown(10, {60, "Di"});
    return (opened ? 1 : 0) | (shown ? 0 : 2);
  });
  EXPECT_EQ(failures, 0) << "1: opened for update, 2: not shown, 100+: could not drop root";
  EXPECT_EQ(FileBytes("ALTES"), file);
}

// A directory in the file's place can be opened for reading but never for
// update, as root too.
TEST_F(BestTimesFileTest, UnopenableAndUncreatableFileReportsFailure) {
  ASSERT_TRUE(std::filesystem::create_directory("ALTES"));
  BestTimesFile update;
  RecordTable table;
  EXPECT_FALSE(OpenBestTimesForUpdate(update, table));
  CloseBestTimes(update);
  EXPECT_EQ(ShownRows(ReadForDisplay()), kDefaultRows);
  EXPECT_TRUE(std::filesystem::is_directory("ALTES"));
  EXPECT_TRUE(std::filesystem::is_empty("ALTES"));
}

}  // namespace
