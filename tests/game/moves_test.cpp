// Moves on small fixed boards: reveal, flood, flag toggle, chord, loss and
// win, as the board, the counters and the screen show them.
#include "game/moves.h"

#include <random>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/clock.h"
#include "game/flood_walk.h"
#include "game/pointer_tracking.h"
#include "game_fixture.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"

namespace game_test {
namespace {

// Move codes as the cases use them: 1 reveals, 2 toggles a flag, 3 and 4 chord, 5 and 7 do
// nothing.
struct Move {
  int column, row, move;
};

// A starting board, the moves applied to it in order, and the state expected after the last one.
// cellsLeft counts every cell not yet revealed, mines and flagged cells included, so a won game
// ends with it equal to the number of mines.
struct MoveCase {
  const char* name;
  BoardPicture board;
  std::vector<Move> moves;
  ShownBoard shown;
  int cellsLeft, minesLeft;
  bool gameOver;
  const char* minesCounter;
};

// 30 cells with mines in two opposite corners and a flag on the safe cell (3, 2). The flag makes
// MinesLeft start at 1 and gives a flood something to go round.
const BoardPicture kFlagInTheWay = {
    "*-----", "------", "---f--", "------", "-----*",
};
const ShownBoard kFlagInTheWayCovered = {
    "######", "######", "###F##", "######", "######",
};
// Every safe cell open: the win shows the mines as flags.
const ShownBoard kFlagInTheWayWon = {
    "F1....", "11....", "......", "....11", "....1F",
};
// The open cell (1, 1) touches the mines at (0, 0) and (2, 0), so its number is 2. This board has
// two flags around it; the next two have one and three, which a chord must refuse.
const BoardPicture kChordOnTwo = {
    "F-F--",
    "-o---",
    "-----",
    "----*",
};
const BoardPicture kChordOnTwoOneFlag = {
    "F-*--",
    "-o---",
    "-----",
    "----*",
};
const BoardPicture kChordOnTwoThreeFlags = {
    "F-F--",
    "fo---",
    "-----",
    "----*",
};

// Some totals worked out: FloodStopsAtFlag opens 27 of 30 cells, leaving two mines and the flag.
// In ChordThroughWrongFlagStrikesAndGoesOn the 2 at (1, 1) has two flags, one of them wrong, so
// the chord is accepted; it strikes the mine at (2, 0) yet still opens five safe cells, and 12 - 1
// - 5 leaves 6, as a struck mine is not counted as revealed. A win draws flags on the mines but
// leaves MinesLeft alone, hence the 2 in the won cases.
const MoveCase kMoveCases[] = {
    {"RevealNumber",
     kFlagInTheWay,
     {{1, 0, 1}},
     {"#1####", "######", "###F##", "######", "######"},
     29,
     1,
     false,
     "   1"},
    {"FloodStopsAtFlag",
     kFlagInTheWay,
     {{3, 0, 1}},
     {"#1....", "11....", "...F..", "....11", "....1#"},
     3,
     1,
     false,
     "   1"},
    {"UnflaggedCellRevealsNormally",
     kFlagInTheWay,
     {{3, 0, 1}, {3, 2, 2}, {3, 2, 1}},
     kFlagInTheWayWon,
     2,
     2,
     true,
     "   2"},
    {"ChordOnEmptyCellRevealsWhatTheFloodPassedBy",
     kFlagInTheWay,
     {{3, 0, 1}, {3, 2, 2}, {2, 2, 3}},
     kFlagInTheWayWon,
     2,
     2,
     true,
     "   2"},
    {"MiddleButtonChordsToo",
     kFlagInTheWay,
     {{3, 0, 1}, {3, 2, 2}, {2, 2, 4}},
     kFlagInTheWayWon,
     2,
     2,
     true,
     "   2"},
    {"RefusedChordOnNumberLeavesTheUnflaggedCell",
     kFlagInTheWay,
     {{3, 0, 1}, {3, 2, 2}, {4, 3, 3}},
     {"#1....", "11....", "...#..", "....11", "....1#"},
     3,
     2,
     false,
     "   2"},
    {"RevealOnFlagOrRevealedDoesNothing",
     kFlagInTheWay,
     {{3, 2, 1}, {1, 0, 1}, {1, 0, 1}},
     {"#1####", "######", "###F##", "######", "######"},
     29,
     1,
     false,
     "   1"},
    {"FlagToggleOn",
     kFlagInTheWay,
     {{0, 0, 2}},
     {"F#####", "######", "###F##", "######", "######"},
     30,
     0,
     false,
     "   0"},
    {"FlagsOutnumberMines",
     kFlagInTheWay,
     {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}},
     {"FFF###", "######", "###F##", "######", "######"},
     30,
     -2,
     false,
     "-  2"},
    {"FlagToggleOff", kFlagInTheWay, {{3, 2, 2}}, ShownBoard(5, "######"), 30, 2, false, "   2"},
    {"FlagOnRevealedDoesNothing",
     kFlagInTheWay,
     {{1, 0, 1}, {1, 0, 2}},
     {"#1####", "######", "###F##", "######", "######"},
     29,
     1,
     false,
     "   1"},
    {"ChordAccepted",
     kChordOnTwo,
     {{1, 1, 3}},
     {"F2F##", "1211#", "...1#", "...1#"},
     7,
     1,
     false,
     "   1"},
    {"ChordRefusedWithOneFlag",
     kChordOnTwoOneFlag,
     {{1, 1, 3}},
     {"F####", "#2###", "#####", "#####"},
     19,
     2,
     false,
     "   2"},
    {"ChordRefusedWithThreeFlags",
     kChordOnTwoThreeFlags,
     {{1, 1, 3}},
     {"F#F##", "F2###", "#####", "#####"},
     19,
     0,
     false,
     "   0"},
    {"ChordOnHiddenCellRefused",
     kChordOnTwo,
     {{3, 2, 3}},
     {"F#F##", "#2###", "#####", "#####"},
     19,
     1,
     false,
     "   1"},
    {"ChordOnFlagRefused",
     kChordOnTwo,
     {{0, 0, 3}},
     {"F#F##", "#2###", "#####", "#####"},
     19,
     1,
     false,
     "   1"},
    {"ChordThroughWrongFlagStrikesAndGoesOn",
     {"f-*-", "-o-*", "F---"},
     {{1, 1, 3}},
     {"W1X#", "122*", "F11#"},
     6,
     1,
     true,
     "   1"},
    {"ChordStrikesEveryUnflaggedMineLastOneExplodes",
     {"f-*", "-o-", "f-*"},
     {{1, 1, 3}},
     {"W1*", ".22", "W1X"},
     4,
     0,
     true,
     "   0"},
    {"LossKeepsFlaggedMinesAndCoveredCells",
     {"F*-f", "----", "-o--"},
     {{1, 0, 1}},
     {"FX#W", "####", "#.##"},
     11,
     0,
     true,
     "   0"},
    {"LastSafeCellWins",
     {"*oo", "ooo", "oo-"},
     {{2, 2, 1}},
     {"F1.", "11.", "..."},
     1,
     1,
     true,
     "   1"},
    {"MiddleWithAnotherButtonDoesNothing",
     kFlagInTheWay,
     {{2, 2, 5}, {2, 2, 7}},
     kFlagInTheWayCovered,
     30,
     1,
     false,
     "   1"},
};

// GoogleTest finds this by its name and parameter type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const MoveCase& k, std::ostream* out) {
  *out << k.name;
}

class MoveTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

// The pressed look that the tracking leaves on the release cell, which the
// move then replaces.
void PressAsTrackingDoes(const Move& mv) {
  const auto c = static_cast<int8_t>(mv.column), r = static_cast<int8_t>(mv.row);
  const bool block = mv.move == 3 || mv.move == 4;
  // Codes up to 19 are hidden cells and 20 to 39 revealed ones; flagged cells lie above both. A
  // chord may press hidden or revealed cells, a single button only hidden ones, and a flagged cell
  // is left as drawn.
  if (CellAt(c, r) <= (block ? 39 : 19)) {
    PressCell(c, r, static_cast<uint8_t>(mv.move), mv.move == 2 ? TileFlag : TileEmpty);
  }
}

TEST_P(MoveTest, BoardCountersAndScreen) {
  const MoveCase& k = GetParam();
  UseBoard(k.board);
  for (const Move& mv : k.moves) {
    PressAsTrackingDoes(mv);
    ApplyMove(static_cast<int8_t>(mv.column), static_cast<int8_t>(mv.row),
              static_cast<uint8_t>(mv.move));
    // Checked after each move, since ApplyMove does not declare the win itself. The GameOver test
    // keeps a lost game from also being won.
    if (!GameOver && CellsLeft == GameSettings.mines) WinGame();  // as the driver does
  }
  EXPECT_EQ(Shown(), k.shown);
  EXPECT_EQ(CellsLeft, k.cellsLeft);
  EXPECT_EQ(MinesLeft, k.minesLeft);
  EXPECT_EQ(GameOver, k.gameOver);
  EXPECT_EQ(MinesCounterShown(), k.minesCounter);
  EXPECT_TRUE(BoardIsConsistent());
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// case's name must be too.
INSTANTIATE_TEST_SUITE_P(Moves, MoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, RevealOnRevealedOrFlaggedCellDrawsNothing) {
  UseBoard({"*o--", "-f--", "----"});
  // Whole-screen pixels are compared, so a change outside the two cells, such as in the counters,
  // fails the test as well.
  const std::vector<uint8_t> before = ScreenPixels();
  uint8_t codes[2] = {CellAt(1, 0), CellAt(1, 1)};
  ApplyMove(1, 0, 1);
  ApplyMove(1, 1, 1);
  EXPECT_EQ(ScreenPixels(), before);
  EXPECT_EQ(CellAt(1, 0), codes[0]);
  EXPECT_EQ(CellAt(1, 1), codes[1]);
}

TEST_F(GameTest, StruckMineKeepsItsHiddenCode) {
  UseBoard({"*---", "--*-", "----"});
  // The mine has no mine beside it, so its code is a plain 9. The explosion exists only on the
  // screen; the board must still hold the hidden code afterwards.
  const uint8_t code = CellAt(0, 0);
  ApplyMove(0, 0, 1);
  EXPECT_TRUE(GameOver);
  EXPECT_EQ(CellAt(0, 0), code);
  EXPECT_EQ(Shown(), (ShownBoard{"X###", "##*#", "####"}));
}

// The recursion that the explicit stack stands for, recording its reveals.
void RecursiveFlood(int8_t column, int8_t row, std::vector<std::pair<int, int>>& order) {
  WalkBlock(column, row, [&](int8_t c, int8_t r) {
    // The cell is marked before the recursion, so it is never entered twice and the recursion
    // ends. Numbers 1 to 8 are opened but not spread from; mines (9 and up), revealed cells and
    // flagged cells match neither branch.
    uint8_t& code = CellAt(c, r);
    if (code == 0) {
      code = 20;
      order.emplace_back(c, r);
      RecursiveFlood(c, r, order);
    } else if (code <= 8) {
      code += 20;
      order.emplace_back(c, r);
    }
  });
}

// Runs the same flood three ways on random boards: the recursion as the model, FloodWalk for order
// and final codes, and FloodReveal for the count and the drawing.
TEST_F(GameTest, FloodOpensInTheOrderOfTheRecursion) {
  // The standard fixes the output of mt19937, so a given seed yields the same numbers on every
  // run.
  std::mt19937 random(2024);
  for (int round = 0; round < 60; ++round) {
    const int width = 10 + static_cast<int>(random() % 30);
    const int height = 10 + static_cast<int>(random() % 18);
    // Every third round has only 10 to 14 mines, which favours large floods; the others go up to
    // nearly a quarter of the board plus 10.
    const int mines = 10 + static_cast<int>(random() % (round % 3 == 0 ? 5 : width * height / 4));
    OpenPlayingScreen(width, height, mines);
    m->SetStartTime(10, round % 60, 0, round);
    PlaceMines(-1, -1);
    for (int flags = static_cast<int>(random() % 12); flags > 0; --flags) {
      uint8_t& code =
          CellAt(static_cast<int>(random() % width), static_cast<int>(random() % height));
      // A cell picked twice is past 20 already and is not flagged again, so a round may have fewer
      // flags than drawn. Flags can land on mines and safe cells alike.
      if (code < 20) code += 40;
    }
    int8_t c0 = 0, r0 = 0;
    // A flood starts from a hidden empty cell, so cells are drawn until one with code 0 turns up;
    // a flagged empty cell is 40 and does not qualify.
    while (CellAt(c0, r0) != 0) {
      c0 = static_cast<int8_t>(random() % width);
      r0 = static_cast<int8_t>(random() % height);
    }
    // Each of the three floods changes Board, so this copy is put back before the second and the
    // third.
    uint8_t start[kBoardCells];
    std::copy(std::begin(Board), std::end(Board), start);

    std::vector<std::pair<int, int>> expected, walked;
    RecursiveFlood(c0, r0, expected);
    std::vector<uint8_t> recursed(std::begin(Board), std::end(Board));

    std::copy(start, start + kBoardCells, Board);
    FloodWalk(c0, r0, [&](int8_t c, int8_t r) { walked.emplace_back(c, r); });
    ASSERT_EQ(walked, expected) << "round " << round;
    ASSERT_EQ(std::vector<uint8_t>(std::begin(Board), std::end(Board)), recursed);

    // The real flood reveals and draws the same cells and counts them.
    std::copy(start, start + kBoardCells, Board);
    // Set to the full board so that the drop equals the number of cells opened: 37 opened on a 10
    // x 10 board must leave 63.
    CellsLeft = static_cast<uint16_t>(width * height);
    FloodReveal(c0, r0);
    EXPECT_EQ(CellsLeft, width * height - static_cast<int>(expected.size()));
    for (auto [c, r] : expected) {
      // A revealed code is the number plus 20, so 23 must show '3' and 20 the empty tile.
      const char want = CellAt(c, r) == 20 ? '.' : static_cast<char>('0' + CellAt(c, r) - 20);
      ASSERT_EQ(ShownAt(c, r), want) << c << "," << r;
    }
  }
}

TEST_F(GameTest, FloodReachesTheDepthOfAWholeBoard) {
  // Ten mines packed in one corner: every other cell is one region.
  UseBoard([] {
    BoardPicture p(27, std::string(39, '-'));
    // Fills rows 25 and 26 from column 34 to 38, a block of two by five in the bottom right
    // corner.
    for (int i = 0; i < 10; ++i) p[26 - i % 2][38 - i / 2] = '*';
    return p;
  }());
  ApplyMove(0, 0, 1);
  // The board has 39 x 27 = 1053 cells, so the flood must open 1043 of them.
  EXPECT_EQ(CellsLeft, 10) << "every safe cell opened by one flood";
  EXPECT_EQ(Shown()[0], std::string(39, '.'));
}

}  // namespace
}  // namespace game_test
