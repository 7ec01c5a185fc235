// Whole games on the scripted machine through the play branch: first moves,
// wins and losses, the play-again question, every way of leaving a game and
// the clock across the leave box.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "game/board.h"
#include "game/clock.h"
#include "game/game_driver.h"
#include "game_fixture.h"
#include "lang/edition_select.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/playing_field.h"
#include "support/best_times_bytes.h"
#include "support/file_bytes.h"

namespace game_test {
namespace {

constexpr uint8_t kEnter = 13, kEsc = 27, kSpace = 32, kExtendedKey = 0;
constexpr uint8_t kBoxInk = 13, kBoxFace = 7;

// Where the play branch was when the script ran out.
enum class Next { kMenu, kNewGame, kSameGame, kWonBoard, kLeaveBox };

const char* Name(Next n) {
  switch (n) {
    case Next::kMenu:
      return "main menu";
    case Next::kNewGame:
      return "a new game";
    case Next::kSameGame:
      return "the same game";
    case Next::kWonBoard:
      return "the won board";
    case Next::kLeaveBox:
      return "the leave box";
  }
  return "?";
}

bool LeaveBoxShown() {
  return Pixel(80, 150) == kBoxInk && Pixel(560, 330) == kBoxInk && Pixel(81, 329) == kBoxInk &&
         Pixel(320, 320) == kBoxFace;
}

class DriverTest : public GameTest {
 protected:
  // The play branch entered from the menu, run until it returns or the
  // script runs out, and what is on the screen then.
  Next RunPlayBranch() {
    if (Returns([] { PlayBranch(); })) return Next::kMenu;
    if (LeaveBoxShown()) return Next::kLeaveBox;
    // A new game waits for its first move: no mine placed yet, all covered.
    const bool noMines =
        std::all_of(std::begin(Board), std::end(Board), [](uint8_t b) { return b == 0; });
    if (noMines && Shown() == ShownBoard(GameSettings.height, std::string(GameSettings.width, '#')))
      return Next::kNewGame;
    if (GameOver && CellsLeft == GameSettings.mines) return Next::kWonBoard;
    return Next::kSameGame;
  }
  // Schedules keys 10 ms apart; returns the time after the last.
  double Keys(double at, const std::vector<uint8_t>& keys) {
    for (uint8_t k : keys) {
      m->Key(at, k);
      at += 10;
    }
    return at;
  }
  // A 10 x 10 board with a mine on every cell but the first one revealed:
  // the first left click wins at once.
  void WinnableAtOnce(bool ranked = false) { UseSettings(10, 10, 99, ranked); }
};

TEST_F(DriverTest, FirstRevealOfTheLastSafeCellWinsAtOnce) {
  WinnableAtOnce();
  ClickCell(100, 4, 4);
  EXPECT_EQ(RunPlayBranch(), Next::kWonBoard);
  ShownBoard won(10, std::string(10, 'F'));
  won[4][4] = '8';
  EXPECT_EQ(Shown(), won) << "every mine shown as a flag";
  EXPECT_EQ(MinesCounterShown(), "  99") << "the counter keeps the flags the player placed";
  EXPECT_FALSE(GameAbandoned);
}

TEST_F(DriverTest, PlayAgainAnswers) {
  struct Case {
    const char* name;
    std::vector<uint8_t> keys;
    int buttons;  // a click with this mask after the keys, 0 for none
    Next next;
  } cases[] = {
      {"Enter", {kEnter}, 0, Next::kNewGame},
      {"Space", {kSpace}, 0, Next::kNewGame},
      {"y", {'y'}, 0, Next::kNewGame},
      {"Y", {'Y'}, 0, Next::kNewGame},
      {"left button", {}, 1, Next::kNewGame},
      {"Esc", {kEsc}, 0, Next::kMenu},
      {"n", {'n'}, 0, Next::kMenu},
      {"N", {'N'}, 0, Next::kMenu},
      {"right button", {}, 2, Next::kMenu},
      {"middle button", {}, 4, Next::kWonBoard},
      {"middle and left", {}, 5, Next::kWonBoard},
      {"other keys", {'x', 'S', kExtendedKey}, 0, Next::kWonBoard},
      {"other key, then no", {'q', 'n'}, 0, Next::kMenu},
  };
  for (const Case& k : cases) {
    Restart();
    WinnableAtOnce();
    ClickCell(100, 4, 4);
    const double at = Keys(500, k.keys);
    // A combination goes down middle first and comes up middle last, so that
    // no poll can see a single left or right button.
    if (k.buttons) {
      m->MoveTo(at, CellX(2), CellY(2));
      for (int b : {2, 0, 1}) {
        if (k.buttons & (1 << b)) m->Press(at, static_cast<platform::MouseButton>(b));
      }
      for (int b : {0, 1, 2}) {
        if (k.buttons & (1 << b)) m->Release(at + 80, static_cast<platform::MouseButton>(b));
      }
    }
    EXPECT_STREQ(Name(RunPlayBranch()), Name(k.next)) << k.name;
  }
}

// A key decides while a button is down, without waiting for its release:
// here the middle button, which answers nothing, stays held to the end.
TEST_F(DriverTest, KeyAnswersWhileAButtonIsHeld) {
  struct Case {
    uint8_t key;
    Next next;
  } cases[] = {{'y', Next::kNewGame}, {kEsc, Next::kMenu}};
  for (const Case& k : cases) {
    Restart();
    WinnableAtOnce();
    ClickCell(100, 4, 4);
    m->MoveTo(500, 5, 5);  // off the board: a held press there draws nothing
    m->Press(500, kMiddle);
    m->Key(600, k.key);
    EXPECT_STREQ(Name(RunPlayBranch()), Name(k.next)) << k.key;
  }
}

TEST_F(DriverTest, KeysTypedBeforeTheQuestionDoNotAnswerIt) {
  WinnableAtOnce();
  m->MoveTo(100, CellX(4), CellY(4));
  m->Press(100, kLeft);
  m->Key(150, 'n');  // typed while the winning click is held
  m->Release(200, kLeft);
  EXPECT_EQ(RunPlayBranch(), Next::kWonBoard);
}

TEST_F(DriverTest, EachEditionAnswersYesWithItsOwnLetter) {
  const char yes[] = {'Y', 'S', 'J', 'O', 'S'};
  for (int e = 0; e < 5; ++e) {
    for (char letter : {yes[e], static_cast<char>(yes[e] + 32)}) {
      Restart();
      SelectEditionForTests(kEditions[e]);
      WinnableAtOnce();
      ClickCell(100, 4, 4);
      Keys(500, {static_cast<uint8_t>(e == 0 ? 'J' : 'Y'), static_cast<uint8_t>(letter)});
      EXPECT_EQ(RunPlayBranch(), Next::kNewGame) << kEditions[e] << " " << letter;
    }
  }
}

TEST_F(DriverTest, FirstMoveRightClickKeepsThatCellFreeAndFlagsIt) {
  WinnableAtOnce();
  ClickCell(100, 3, 3, kRight);
  EXPECT_EQ(RunPlayBranch(), Next::kSameGame);
  EXPECT_EQ(CellAt(3, 3), 40 + 8) << "a flag over the one safe cell";
  EXPECT_EQ(ShownAt(3, 3), 'F');
  EXPECT_EQ(MinesCounterShown(), "  98");
}

TEST_F(DriverTest, AfterAFirstFlagTheFirstRevealHasNoProtection) {
  WinnableAtOnce();
  ClickCell(100, 3, 3, kRight);
  ClickCell(300, 6, 2);
  m->Key(600, 'N');  // no more games
  EXPECT_EQ(RunPlayBranch(), Next::kMenu);
  EXPECT_EQ(ShownAt(6, 2), 'X');
  EXPECT_EQ(ShownAt(3, 3), 'W') << "the flag stood on the one safe cell";
  EXPECT_EQ(ShownAt(0, 0), '*');
}

TEST_F(DriverTest, FirstMoveOnTheStatusBarThenTheFirstRevealMayStrike) {
  // The same script gives the same layout: a first run shows where the mines
  // went, a second one reveals a cell that is known to hold one.
  auto script = [&] {
    UseSettings(10, 10, 99);
    ClickCell(100, 2, -1);
    m->Key(400, 'n');  // resume
  };
  script();
  ASSERT_EQ(RunPlayBranch(), Next::kSameGame);
  int column = 0, row = 0;
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) {
      if (IsHiddenMine(CellAt(c, r)) && (c + r) % 5 == 0) column = c, row = r;
    }
  }
  Restart();
  script();
  ClickCell(700, column, row);
  EXPECT_EQ(RunPlayBranch(), Next::kSameGame);
  EXPECT_TRUE(GameOver) << "the first reveal struck a mine";
  EXPECT_EQ(ShownAt(column, row), 'X');
  EXPECT_FALSE(GameAbandoned);
}

TEST_F(DriverTest, FirstMoveByKeyOffersTheBoxAndLeavesTheClockToTheBox) {
  UseSettings(10, 10, 10);
  m->Key(500, 'x');
  ClickCell(3500, 0, 0, kRight);  // resume
  ClickCell(5200, 9, 9, kRight);
  EXPECT_EQ(RunPlayBranch(), Next::kSameGame);
  int mines = 0;
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) mines += IsHiddenMine(CellAt(c, r) % 40);
  }
  EXPECT_EQ(mines, 10) << "the mines were placed";
  // The box counted its seconds quietly and the first press did not start
  // the clock afresh: it shows every second since the game began.
  EXPECT_EQ(ElapsedSeconds, static_cast<int>(Now() / 1000));
  EXPECT_EQ(ClockShown(), "...7");
}

TEST_F(DriverTest, LeavingByEveryRoute) {
  struct Case {
    const char* name;
    int column, row, button;  // a click; button -1: a key instead
    uint8_t key;
    std::vector<uint8_t> answerKeys;
    int answerButton;  // a click with this mask: 1 left, 2 right; 0 none
    Next next;
  } cases[] = {
      {"status bar left, left", 2, -1, kLeft, 0, {}, 1, Next::kNewGame},
      {"status bar left, y", 2, -2, kLeft, 0, {'y'}, 0, Next::kNewGame},
      {"status bar right, Y", 9, -1, kRight, 0, {'Y'}, 0, Next::kMenu},
      {"status bar right, left", 0, -2, kRight, 0, {}, 1, Next::kMenu},
      {"just right of the board, Enter", 10, -1, kLeft, 0, {kEnter}, 0, Next::kNewGame},
      {"Esc, Space", 0, 0, -1, kEsc, {kSpace}, 0, Next::kMenu},
      {"N, left", 0, 0, -1, 'N', {}, 1, Next::kMenu},
      {"n, y", 0, 0, -1, 'n', {'y'}, 0, Next::kMenu},
      {"extended key, left", 0, 0, -1, kExtendedKey, {}, 1, Next::kMenu},
      {"X, left", 0, 0, -1, 'X', {}, 1, Next::kNewGame},
      {"space, Enter", 0, 0, -1, kSpace, {kEnter}, 0, Next::kNewGame},
      {"status bar left, right: resume", 5, -1, kLeft, 0, {}, 2, Next::kSameGame},
      {"status bar right, n: resume", 5, -1, kRight, 0, {'n'}, 0, Next::kSameGame},
      {"key, N: resume", 0, 0, -1, 'a', {'N'}, 0, Next::kSameGame},
      {"key, Esc: resume", 0, 0, -1, 'a', {kEsc}, 0, Next::kSameGame},
      {"key, unanswered", 0, 0, -1, 'a', {'x'}, 0, Next::kLeaveBox},
      {"status bar beyond the right edge", 11, -1, kLeft, 0, {}, 0, Next::kSameGame},
      {"status bar, middle button", 3, -1, kMiddle, 0, {}, 0, Next::kSameGame},
      {"left of the board", -1, -1, kLeft, 0, {}, 0, Next::kSameGame},
      {"below the board", 3, 10, kLeft, 0, {}, 0, Next::kSameGame},
  };
  for (const Case& k : cases) {
    Restart();
    UseSettings(10, 10, 10);
    ClickCell(100, 4, 4, kRight);  // the game is under way
    if (k.button < 0) {
      m->Key(400, k.key);
    } else {
      ClickCell(400, k.column, k.row, static_cast<platform::MouseButton>(k.button));
    }
    Keys(800, k.answerKeys);
    if (k.answerButton) ClickCell(900, 1, 8, k.answerButton == 1 ? kLeft : kRight);
    const Next next = RunPlayBranch();
    EXPECT_STREQ(Name(next), Name(k.next)) << k.name;
    if (next == Next::kSameGame) {
      EXPECT_EQ(ShownAt(4, 4), 'F') << k.name << ": the game went on";
    }
  }
}

TEST_F(DriverTest, LossThenAnotherGameOnTheSameBoardSize) {
  WinnableAtOnce();
  ClickCell(100, 3, 3, kRight);
  ClickCell(300, 0, 0);
  m->Key(700, kSpace);
  EXPECT_EQ(RunPlayBranch(), Next::kNewGame);
  EXPECT_EQ(FieldLeft, 240);
  EXPECT_EQ(MinesCounterShown(), "  99");
}

// The screen under the box, one pixel more on every side.
std::vector<uint8_t> AreaUnderTheLeaveBox() {
  std::vector<uint8_t> area;
  for (int y = 149; y <= 331; ++y) {
    for (int x = 79; x <= 561; ++x) area.push_back(Pixel(x, y));
  }
  return area;
}

TEST_F(DriverTest, LeaveBoxGivesBackTheScreenUnderIt) {
  // On a 16 x 13 board the status bar, and so the clock, lies above the box.
  // The same script gives the same game each run.
  auto script = [&] {
    UseSettings(16, 13, 35);
    ClickCell(100, 4, 4, kRight);
  };
  script();
  ASSERT_EQ(RunPlayBranch(), Next::kSameGame);
  const std::vector<uint8_t> before = AreaUnderTheLeaveBox();
  Restart();
  script();
  m->Key(400, 'x');
  ASSERT_EQ(RunPlayBranch(), Next::kLeaveBox);
  ASSERT_NE(AreaUnderTheLeaveBox(), before);
  Restart();
  script();
  m->Key(400, 'x');
  m->Key(1400, 'n');
  ASSERT_EQ(RunPlayBranch(), Next::kSameGame);
  EXPECT_EQ(AreaUnderTheLeaveBox(), before);
}

TEST_F(DriverTest, ClockAcrossTheLeaveBox) {
  struct Case {
    bool resumed;
    Next next;
    const char* clockShown;
  } cases[] = {
      // Open for 20 seconds: counted quietly, the shown clock stands still.
      {false, Next::kLeaveBox, "...2"},
      // Dismissed: the next change of second shows it all.
      {true, Next::kSameGame, "..24"},
  };
  for (const Case& k : cases) {
    Restart();
    UseSettings(16, 13, 35);       // a status bar above the box
    ClickCell(500, 4, 4, kRight);  // the clock starts at 0.5 s
    m->Key(2500, 'x');
    if (k.resumed) m->Key(22500, 'n');
    EXPECT_STREQ(Name(RunPlayBranch()), Name(k.next));
    EXPECT_EQ(ElapsedSeconds, static_cast<int>(Now() / 1000));
    EXPECT_EQ(ClockShown(), k.clockShown);
  }
}

TEST_F(DriverTest, ClockStopsAt9999) {
  m->pollStepNanos = 25000000;  // 25 ms a poll: ten thousand seconds go quickly
  UseSettings(10, 10, 10);
  ClickCell(500, 4, 4, kRight);
  ClickCell(10005000.0, 4, 4, kRight);  // after 10,004.5 seconds
  EXPECT_EQ(RunPlayBranch(), Next::kSameGame);
  EXPECT_EQ(ElapsedSeconds, 9999);
  EXPECT_EQ(ClockShown(), "9999");
  EXPECT_EQ(ShownAt(4, 4), '#') << "both clicks were played";
}

TEST_F(DriverTest, RankedWinRecordsTheTimeAndTheButtonClosingTheBoxAnswersToo) {
  WinnableAtOnce(true);
  ClickCell(100, 4, 4);
  Keys(1000, {'A', 'n', 'n', kEnter});
  m->MoveTo(2000, CellX(1), CellY(1));
  m->Press(2000, kLeft);  // closes the table and, once released, answers yes
  m->Release(2400, kLeft);
  EXPECT_EQ(RunPlayBranch(), Next::kNewGame);
  // Level J won at 0 seconds by "Ann"; the nine other levels have no time.
  test_support::ShownEntry entries[10];
  for (auto& e : entries) e = {test_support::kNoTimeYet, test_support::PlaceholderName()};
  entries[9] = {0, "Ann"};
  EXPECT_EQ(test_support::ReadFile("ALTES"), test_support::RecordFileBytes(entries))
      << "the record was written";
}

TEST_F(DriverTest, KeyClosingTheRecordTableIsNotTakenAsAnswer) {
  WinnableAtOnce(true);
  ClickCell(100, 4, 4);
  Keys(1000, {'B', 'o', kEnter});
  m->Key(2000, 'n');  // closes the table; dropped by the play-again question
  EXPECT_EQ(RunPlayBranch(), Next::kWonBoard);
}

TEST_F(DriverTest, CustomBoardWinNeverOpensTheBestTimes) {
  WinnableAtOnce(false);
  ClickCell(100, 4, 4);
  EXPECT_EQ(RunPlayBranch(), Next::kWonBoard);
  EXPECT_FALSE(fs::exists("ALTES"));
}

}  // namespace
}  // namespace game_test
