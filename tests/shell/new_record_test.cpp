// The new-record check after a won ranked game, over the real playing field.
#include "shell/new_record.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "bgi/graphics.h"
#include "game/board.h"
#include "game/clock.h"
#include "game/game_driver.h"
#include "game/new_game.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/bell.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "records/game_settings.h"
#include "screen/playing_field.h"
#include "screen_test.h"
#include "store/saved_files.h"
#include "support/best_times_bytes.h"

namespace shell_test {

using test_support::EntryInFile;
using test_support::kEntryBytes;
using test_support::kFileBytes;
using test_support::kNoTimeYet;
using test_support::PlaceholderName;
using test_support::RecordFileBytes;
using test_support::ShownEntry;
namespace {

using platform::kLeft;

const Rect kWholeScreen{0, 0, 639, 479};
const Rect kCovered{97, 95, 543, 385};  // the 447 x 291 pixels under the box
constexpr int kLevelC = 3;
constexpr int kRowC = 184;  // the box row of level C
constexpr int kBoxFace = 7, kBoxInk = 13;

class NewRecordTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Start("en");
  }
  // A won game of level C as the game leaves it for the check: no best-times
  // file yet, the playing field drawn, the pointer hidden, and a pattern over
  // the screen that the box must give back. The pictures for viewing keep
  // the field, drawn with the game's own images.
  static void Start(const char* edition, bool forViewing = false) {
    fs::remove("ALTES");
    FreshRecords(edition);
    if (forViewing) {
      UseGameImages();
    } else {
      UseSolidImages();
    }
    MouseReset();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, "");
    const LevelRow& c = LevelTable[kLevelC - 1];
    GameSettings = BoardSettings{c.width, c.height, kLevelC, c.mines, 1};
    ResetForNewGame();
    NewGameScreen();
    MouseHide();
    if (forViewing) return;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        graphics::PutPixel(x - FieldLeft, y - FieldTop, static_cast<uint8_t>((x / 3 + y / 5) % 16));
      }
    }
  }
  static bool Check(uint16_t seconds) {
    ElapsedSeconds = seconds;
    return Returns([] { NewRecordCheck(); });
  }
};

ShownEntry (&DefaultEntries())[10] {
  static ShownEntry entries[10];
  for (auto& e : entries) e = {kNoTimeYet, PlaceholderName()};
  return entries;
}

// The inside of the box within its 3-pixel outline, and the table it shows
// once the name is in, drawn over it as the box should draw it.
const Rect kInside{101, 99, 539, 381};
void DrawTableAsExpected(const ShownEntry (&entries)[10]) {
  const int rowY[10] = {140, 162, 184, 207, 228, 250, 272, 294, 316, 338};
  graphics::SetFillStyle(graphics::kSolidFill, kBoxFace);
  graphics::Bar(kInside.left, kInside.top, kInside.right, kInside.bottom);
  graphics::SetColor(kBoxInk);
  graphics::OutTextXY(120, 108, Text(MSG_NEWREC_HEAD));
  for (int i = 0; i < 10; ++i) {
    char time[8];
    std::snprintf(time, sizeof time, "%4u", static_cast<unsigned>(entries[i].time));
    graphics::OutTextXY(120, rowY[i],
                        std::string(1, static_cast<char>('A' + i)) + ": " + entries[i].name);
    graphics::OutTextXY(480, rowY[i], time);
  }
}

TEST_F(NewRecordTest, FirstRecordCreatesTheFileWithNineDefaultsAndTheNewEntry) {
  const std::vector<uint8_t> field = Pixels(kWholeScreen);
  m->Type(100, "Ann\r");
  m->Key(800, 'x');
  EXPECT_TRUE(Check(42));
  const std::string file = ReadFile("ALTES");
  ASSERT_EQ(file.size(), kFileBytes);
  for (int i = 0; i < 10; ++i) {
    const ShownEntry e = EntryInFile(file, i);
    const ShownEntry expected = i == kLevelC - 1 ? ShownEntry{42, "Ann"} : DefaultEntries()[i];
    EXPECT_EQ(e.time, expected.time) << "entry " << i;
    EXPECT_EQ(e.name, expected.name) << "entry " << i;
  }
  EXPECT_EQ(static_cast<uint8_t>(file[(kLevelC - 1) * kEntryBytes + 3]), uint8_t{~'A' & 0xFF})
      << "the name is stored complemented";
  EXPECT_TRUE(Pixels(kWholeScreen) == field) << "the box gives back exactly what it covered";
  EXPECT_TRUE(KeyWaiting()) << "the key that closed the box is left for the game";
  EXPECT_EQ(ReadKeyChar(), 'x');
  EXPECT_EQ(graphics::GetColor(), kBoxInk);
  graphics::Bar(0, 0, 1, 1);
  EXPECT_EQ(Pixel(FieldLeft, FieldTop), kBoxFace) << "the board viewport and its fill are back";
  EXPECT_EQ(Pixel(FieldLeft - 1, FieldTop - 1), field[(FieldTop - 1) * 640 + FieldLeft - 1]);
}

// A whole game of level J won by clicks: the first click places the mines;
// a first run finds where they went, a second run, the same up to that click,
// goes on to click every safe cell and then types the winner's name.
TEST_F(NewRecordTest, WinningARankedGameRecordsItsTime) {
  const struct {
    uint8_t level, ranked;
    bool recorded;
  } cases[] = {{10, 1, true}, {0, 0, false}};
  for (const auto& c : cases) {
    const auto startGame = [&](platform::ScriptedBackend& b) {
      fs::remove("ALTES");
      FreshRecords("en");
      UseSolidImages();
      MouseReset();
      graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, "");
      GameSettings = BoardSettings{10, 10, c.level, 10, c.ranked};
      b.Click(200, 320, 251);  // cell (5, 5)
    };
    const auto cellX = [](int column) { return 240 + 16 * column + 8; };
    const auto cellY = [](int row) { return 171 + 16 * row + 8; };
    uint8_t board[kBoardCells];
    {
      platform::ScriptedMachine probe;
      startGame(probe.backend());
      ASSERT_FALSE(Returns([] { PlayGame(); }));
      std::copy(std::begin(Board), std::end(Board), board);
    }
    platform::ScriptedMachine fresh;
    startGame(fresh.backend());
    double ms = 400;
    for (int column = 0; column < 10; ++column) {
      for (int row = 0; row < 10; ++row) {
        if (!IsHiddenSafe(board[row + kBoardRows * column])) continue;
        fresh->Click(ms, cellX(column), cellY(row));
        ms += 200;  // clicks well apart, as a player's are
      }
    }
    TypeKeys(fresh.backend(), ms + 1000, "Ann\r");
    fresh->Key(ms + 2000, 'x');
    EXPECT_TRUE(Returns([] { PlayGame(); })) << int{c.level};
    EXPECT_TRUE(GameOver) << int{c.level};
    EXPECT_EQ(CellsLeft, 10) << int{c.level} << ": the game was won";
    if (!c.recorded) {
      EXPECT_FALSE(fs::exists("ALTES")) << "a custom board never opens the best times";
      continue;
    }
    const std::string file = ReadFile("ALTES");
    ASSERT_EQ(file.size(), kFileBytes);
    for (int i = 0; i < 10; ++i) {
      const ShownEntry e = EntryInFile(file, i);
      const ShownEntry expected = i == 9 ? ShownEntry{ElapsedSeconds, "Ann"} : DefaultEntries()[i];
      EXPECT_EQ(e.time, expected.time) << "entry " << i;
      EXPECT_EQ(e.name, expected.name) << "entry " << i;
    }
    EXPECT_GT(ElapsedSeconds, 0);
  }
}

// Only a time below the stored one is a record; otherwise nothing is shown,
// read or written, and the function returns at once.
TEST_F(NewRecordTest, OnlyAFasterTimeIsARecord) {
  const struct {
    bool withFile;
    uint16_t stored, elapsed;
    bool record;
    bool eofMark = false;  // the byte a DOS text copy appends to the table
  } cases[] = {{true, 42, 42, false},
               {true, 42, 41, true},
               {true, 42, 43, false},
               {true, 42, 43, false, true},
               {true, 42, 41, true, true},
               {true, kNoTimeYet, kNoTimeYet - 1, true},
               {false, kNoTimeYet, kNoTimeYet, false}};
  for (const auto& c : cases) {
    const std::string why = std::to_string(c.elapsed) + " against " + std::to_string(c.stored);
    platform::ScriptedMachine fresh;
    Start("en");
    ShownEntry entries[10];
    for (int i = 0; i < 10; ++i) entries[i] = DefaultEntries()[i];
    entries[kLevelC - 1] = {c.stored, "Old"};
    entries[0] = {7, "Ann"};  // another level's holder, who stays
    if (c.withFile) WriteFile("ALTES", RecordFileBytes(entries) + (c.eofMark ? "\x1A" : ""));
    const std::string before = c.withFile ? ReadFile("ALTES") : "";
    const std::vector<uint8_t> field = Pixels(kWholeScreen);
    fresh->Type(100, "New\r");
    fresh->Key(800, 'x');
    if (!c.record) {
      EXPECT_TRUE(Check(c.elapsed)) << why;
      EXPECT_EQ(ReadFile("ALTES"), before) << why << ": a created file is left empty";
      EXPECT_TRUE(fs::exists("ALTES")) << why;
      EXPECT_TRUE(Pixels(kWholeScreen) == field) << why;
      EXPECT_EQ(ReadKeyChar(), 'N') << why << ": no key is taken";
      continue;
    }
    EXPECT_TRUE(Check(c.elapsed)) << why;
    const ShownEntry e = EntryInFile(ReadFile("ALTES"), kLevelC - 1);
    EXPECT_EQ(e.time, c.elapsed) << why;
    EXPECT_EQ(e.name, "New") << why;
    EXPECT_EQ(EntryInFile(ReadFile("ALTES"), 0).name, "Ann") << why;
    EXPECT_EQ(ReadFile("ALTES").size(), 510u) << why << ": the records alone are written";
    EXPECT_EQ(ReadKeyChar(), 'x') << why;
  }
}

TEST_F(NewRecordTest, UnopenableFileShowsNothing) {
  fs::create_directory("ALTES");
  const std::vector<uint8_t> field = Pixels(kWholeScreen);
  m->Type(100, "Ann\r");
  EXPECT_TRUE(Check(42));
  EXPECT_TRUE(fs::is_directory("ALTES"));
  EXPECT_TRUE(Pixels(kWholeScreen) == field);
  EXPECT_EQ(ReadKeyChar(), 'A') << "no key is taken";
  graphics::Bar(0, 0, 1, 1);
  EXPECT_EQ(Pixel(FieldLeft, FieldTop), kBoxFace) << "the board viewport is back";
}

TEST_F(NewRecordTest, ClosingWithAButtonLeavesItDown) {
  m->Type(100, "Ann\r");
  m->MoveTo(800, 320, 240);
  m->Press(800, kLeft);
  EXPECT_TRUE(Check(42));
  EXPECT_EQ(MouseButtons(), 1);
  EXPECT_FALSE(KeyWaiting());
}

// The box's table cuts a name wider than 310 pixels for the box alone; the
// file keeps it whole. An empty name shows only its letter and colon.
TEST_F(NewRecordTest, TableCutsLongNamesForTheBoxOnly) {
  const std::vector<uint8_t> field = Pixels(kWholeScreen);
  const std::string typed(60, 'W');
  TypeKeys(m.backend(), 100, typed + "\r");
  EXPECT_FALSE(Check(42)) << "the box waits for a key or a button";
  // The box with its outline covers exactly the area it saved.
  int changedOutside = 0, outlineMissing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside =
          x >= kCovered.left && x <= kCovered.right && y >= kCovered.top && y <= kCovered.bottom;
      const bool edge = inside && (x == kCovered.left || x == kCovered.right || y == kCovered.top ||
                                   y == kCovered.bottom);
      changedOutside += !inside && Pixel(x, y) != field[y * 640 + x];
      outlineMissing += edge && Pixel(x, y) != kBoxInk;
    }
  }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_EQ(outlineMissing, 0);
  const ShownEntry stored = EntryInFile(ReadFile("ALTES"), kLevelC - 1);
  EXPECT_EQ(stored.name.size() + platform::BellCount(), typed.size());
  EXPECT_EQ(stored.name, std::string(stored.name.size(), 'W'));
  EXPECT_GT(graphics::TextWidth(stored.name), 310)
      << "the name entered is longer than the box shows";
  const int nameX = 120 + graphics::TextWidth("C: ");
  const Extent row = LitExtent({120, kRowC, 470, kRowC + 14}, kBoxInk);
  ASSERT_TRUE(row.found);
  EXPECT_LE(row.right, nameX + 310);
  EXPECT_GT(row.right, nameX + 310 - 2 * graphics::TextWidth("W"));

  platform::ScriptedMachine fresh;
  Start("en");
  fresh->Type(100, "\r");
  EXPECT_FALSE(Check(42));
  EXPECT_EQ(EntryInFile(ReadFile("ALTES"), kLevelC - 1).name, "");
  const Rect rowC{120, kRowC, 479, kRowC + 14};
  const std::vector<uint8_t> shown = Pixels(rowC);
  graphics::SetFillStyle(graphics::kSolidFill, kBoxFace);
  graphics::Bar(rowC.left, rowC.top, rowC.right, rowC.bottom);
  graphics::OutTextXY(120, kRowC, "C: ");
  EXPECT_TRUE(shown == Pixels(rowC)) << "an empty name leaves only \"C: \"";
}

// Once the name is in, the inside of the box holds the heading at (120, 108)
// and one row per level: letter and name at x 120, the time right-aligned in
// four characters at x 480, on the rows 140, 162, 184, 207, 228 ... 338.
TEST_F(NewRecordTest, TableListsEveryLevelOnItsRow) {
  for (const char* edition : kEditions) {
    platform::ScriptedMachine fresh;
    Start(edition);
    ShownEntry entries[10];
    for (int i = 0; i < 10; ++i) entries[i] = DefaultEntries()[i];
    entries[0] = {1234, "Ann"};
    entries[kLevelC - 1] = {600, "Old"};
    entries[6] = {5, "Marie-H\x82l\x8ane"};
    entries[9] = {0, ""};
    WriteFile("ALTES", RecordFileBytes(entries));
    fresh->Type(100, "Quim\r");
    EXPECT_FALSE(Check(87)) << edition;
    const std::vector<uint8_t> shown = Pixels(kInside);
    entries[kLevelC - 1] = {87, "Quim"};
    DrawTableAsExpected(entries);
    EXPECT_TRUE(shown == Pixels(kInside)) << edition;
  }
}

// The table's heading spaces its last word out with blanks to stand over the
// time column, and times of one to four digits, right-aligned with blanks,
// end where four digits do: the small font's blank is as wide as a digit.
TEST_F(NewRecordTest, HeadingAndTimesOfAnyLengthShareOneColumn) {
  const int rowY[10] = {140, 162, 184, 207, 228, 250, 272, 294, 316, 338};
  const uint16_t times[10] = {9999, 7, 42, 600, 1234, 8, 99, 100, 5000, 1};
  for (const char* edition : kEditions) {
    platform::ScriptedMachine fresh;
    Start(edition);
    ShownEntry entries[10];
    for (int i = 0; i < 10; ++i) entries[i] = {times[i], "Ann"};
    entries[kLevelC - 1].time = 9999;
    WriteFile("ALTES", RecordFileBytes(entries));
    fresh->Type(100, "Quim\r");
    EXPECT_FALSE(Check(3)) << edition;
    // The time column: x 480 on, right of the longest name shown.
    Extent column[10];
    for (int i = 0; i < 10; ++i) {
      column[i] = LitExtent({480, rowY[i], 539, rowY[i] + 14}, kBoxInk);
      ASSERT_TRUE(column[i].found) << edition << " row " << i;
    }
    // The heading's last word: the ink after the last gap wider than any
    // letter's, found from the right.
    const Extent heading = LitExtent({120, 108, 539, 122}, kBoxInk);
    ASSERT_TRUE(heading.found);
    int wordLeft = heading.right;
    for (int gap = 0, x = heading.right; x >= heading.left && gap < 8; --x) {
      gap = CountColour({x, 108, x, 122}, kBoxInk) ? 0 : gap + 1;
      if (gap == 0) wordLeft = x;
    }
    // It stands over the four digits, ending about where they end: not left
    // of them, as a narrower blank put it.
    EXPECT_LE(wordLeft, column[0].left + 4) << edition;
    EXPECT_NEAR(heading.right, column[0].right, 10) << edition;
    // Each time ends exactly where the same figures padded with zeros to
    // four digits would.
    graphics::SetViewPort(0, 0, 639, 479, 0);
    graphics::SetFillStyle(graphics::kSolidFill, kBoxFace);
    graphics::SetColor(kBoxInk);
    for (int i = 0; i < 10; ++i) {
      char padded[8];
      std::snprintf(padded, sizeof padded, "%04u", i == kLevelC - 1 ? 3u : times[i]);
      graphics::Bar(470, rowY[i], 539, rowY[i] + 14);
      graphics::OutTextXY(480, rowY[i], padded);
      EXPECT_EQ(column[i].right, LitExtent({480, rowY[i], 539, rowY[i] + 14}, kBoxInk).right)
          << edition << ": the time " << padded;
    }
  }
}

// The scripted machine, with another game that stores its records (in a
// process of its own) once the player has begun to type the name.
class AnotherGameMeanwhile : public platform::ScriptedBackend {
 public:
  AnotherGameMeanwhile(double atMs, std::function<void()> play)
      : atNanos_(static_cast<uint64_t>(atMs * 1e6)), play_(std::move(play)) {}
  bool PollEvents(platform::InputQueue& queue) override {
    if (NowNanos() >= atNanos_ && play_) Play();
    return ScriptedBackend::PollEvents(queue);
  }
  bool WaitEvents(platform::InputQueue& queue, uint64_t deadlineNanos) override {
    if (NowNanos() >= atNanos_ && play_) Play();
    return ScriptedBackend::WaitEvents(queue, deadlineNanos);
  }

 private:
  void Play() {
    const pid_t child = fork();
    if (child == 0) {
      play_();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    play_ = nullptr;
  }
  uint64_t atNanos_;
  std::function<void()> play_;
};

// A record another game stores while this one's name is typed.
void StoreElsewhere(int level, uint16_t time, const char* name) {
  BestTimesFile file;
  RecordTable table;
  if (!OpenBestTimesForUpdate(file, table)) return;
  BestTime entry{};
  entry.time = time;
  entry.name[0] = static_cast<uint8_t>(std::strlen(name));
  std::memcpy(entry.name + 1, name, entry.name[0]);
  ComplementName(entry.name);
  StoreBestTime(file, level, entry, table);
  CloseBestTimes(file);
}

// Level C won in 87 s while the name is typed, another game stores J in 12 s
// and a time of its own for C: the faster C stays, J is kept, and the box
// shows the table as the file holds it.
TEST_F(NewRecordTest, TheBoxShowsTheRecordsAnotherGameStoredMeanwhile) {
  const struct {
    uint16_t otherTimeOfC;
    ShownEntry shownC;
  } cases[] = {{50, {50, "Bruno"}}, {87, {87, "Bruno"}}, {100, {87, "Quim"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.otherTimeOfC);
    AnotherGameMeanwhile machine(150, [&] {
      StoreElsewhere(kLevelC, c.otherTimeOfC, "Bruno");
      StoreElsewhere(10, 12, "Jo");
    });
    platform::SetBackend(&machine);
    Start("en");
    ShownEntry entries[10];
    for (int i = 0; i < 10; ++i) entries[i] = DefaultEntries()[i];
    entries[kLevelC - 1] = {600, "Old"};
    WriteFile("ALTES", RecordFileBytes(entries));
    machine.Type(100, "Qu");  // the other game stores at 150 ms
    machine.Type(200, "im\r");
    EXPECT_FALSE(Check(87));
    const std::vector<uint8_t> shown = Pixels(kInside);
    entries[kLevelC - 1] = c.shownC;
    entries[9] = {12, "Jo"};
    const std::string file = ReadFile("ALTES");
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(EntryInFile(file, i).time, entries[i].time) << "entry " << i;
      EXPECT_EQ(EntryInFile(file, i).name, entries[i].name) << "entry " << i;
    }
    DrawTableAsExpected(entries);
    EXPECT_TRUE(shown == Pixels(kInside)) << "the box shows the table as stored";
    platform::SetBackend(&m.backend());
  }
}

// The four texts over the name are centred, or start at fixed places in
// Catalan.
TEST_F(NewRecordTest, TextsStandWhereEachEditionPlacesThem) {
  const struct {
    const char* edition;
    int left[4];  // 0: centred on 320
  } cases[] = {{"en", {0, 0, 0, 0}},
               {"es", {0, 0, 0, 0}},
               {"de", {0, 0, 0, 0}},
               {"fr", {0, 0, 0, 0}},
               {"ca", {264, 149, 272, 190}}};
  const int rowsY[4] = {220, 245, 270, 305};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Start(c.edition, true);
    fresh->Type(100, "Tovan");
    EXPECT_FALSE(Check(317));
    WritePicture(std::string("new_record_") + c.edition);
    for (int i = 0; i < 4; ++i) {
      const Extent e =
          LitExtent({101, rowsY[i], 539, rowsY[i] + 14}, kBoxInk);  // inside the outline
      ASSERT_TRUE(e.found) << c.edition << " y " << rowsY[i];
      if (c.left[i] == 0) {
        EXPECT_NEAR(e.Middle(), 320, 4) << c.edition << " y " << rowsY[i];
      } else {
        EXPECT_NEAR(e.left, c.left[i], 3) << c.edition << " y " << rowsY[i];
      }
    }
    platform::ScriptedMachine table;
    Start(c.edition, true);
    table->Type(100, "Tovan Quirl\r");
    EXPECT_FALSE(Check(317));
    WritePicture(std::string("new_record_table_") + c.edition);
  }
}

}  // namespace
}  // namespace shell_test
