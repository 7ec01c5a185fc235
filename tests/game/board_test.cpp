// The board model: positions on and off the board, the block walk, the mine
// placement and the flag count.
#include "game/board.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "records/game_records.h"
#include "records/game_settings.h"

namespace game_test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The fixture sets the time of day, has PlaceMines lay a board from it, and reads the result back
// through CellAt. The helpers hold for a freshly placed board only: nothing there is flagged or
// revealed yet, so a code is 0 to 8 on a safe cell and 9 to 17 on a mine.
class BoardTest : public GameTest {
 protected:
  // A fresh all-zero board and a placement at a given time of day.
  void PlaceAt(int hundredths, int c0, int r0, int seconds = 7) {
    // Tests place many boards in a row, so the codes of the one before are cleared first.
    std::fill(std::begin(Board), std::end(Board), uint8_t{0});
    m->SetStartTime(9, 41, seconds, hundredths);
    PlaceMines(static_cast<int8_t>(c0), static_cast<int8_t>(r0));
  }
  // A flag adds 40 to the code, so a flagged safe cell would pass for a mine here.
  static bool Mined(int c, int r) { return CellAt(c, r) >= 9; }
  static Cells Layout() {
    Cells mines;
    for (int c = 0; c < GameSettings.width; ++c) {
      for (int r = 0; r < GameSettings.height; ++r) {
        if (Mined(c, r)) mines.emplace_back(c, r);
      }
    }
    return mines;
  }
  // Every code is 9 for a mine plus its mined neighbours, counted here afresh.
  static void ExpectCodesMatchMines() {
    for (int c = 0; c < GameSettings.width; ++c) {
      for (int r = 0; r < GameSettings.height; ++r) {
        int around = 0;
        for (int dc = -1; dc <= 1; ++dc) {
          for (int dr = -1; dr <= 1; ++dr) {
            const int x = c + dc, y = r + dr;
            if ((dc || dr) && x >= 0 && y >= 0 && x < GameSettings.width &&
                y < GameSettings.height && Mined(x, y)) {
              ++around;
            }
          }
        }
        ASSERT_EQ(CellAt(c, r), (Mined(c, r) ? 9 : 0) + around) << c << "," << r;
      }
    }
  }
};

// The cast turns 255 into -1, so it must count as off the board rather than as a large column.
TEST_F(BoardTest, InBoardTakesSignedEightBitPositions) {
  UseSettings(12, 10, 10);
  struct Case {
    int column, row;
    bool on;
  } cases[] = {{0, 0, true},   {11, 9, true},  {255, 0, false},   {0, 255, false}, {12, 0, false},
               {0, 10, false}, {-1, 3, false}, {127, 127, false}, {-128, 0, false}};
  for (const Case& k : cases) {
    EXPECT_EQ(InBoard(static_cast<int8_t>(k.column), static_cast<int8_t>(k.row)), k.on)
        << k.column << "," << k.row;
  }
}

// Cells are compared in order, so the column has to be the outer loop. At column 127 the
// right-hand neighbour does not fit a signed byte, and still no cell may be visited.
TEST_F(BoardTest, BlockIsWalkedColumnByColumnSkippingOffBoardCells) {
  UseSettings(10, 12, 10);
  struct Case {
    int column, row;
    Cells visited;
  } cases[] = {
      {0, 0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {9, 11, {{8, 10}, {8, 11}, {9, 10}, {9, 11}}},
      {9, 4, {{8, 3}, {8, 4}, {8, 5}, {9, 3}, {9, 4}, {9, 5}}},
      {5, 5, {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}},
      {-1, -1, {{0, 0}}},  // an off-board centre still has its on-board neighbours
      {127, 0, {}},
  };
  for (const Case& k : cases) {
    Cells visited;
    WalkBlock(static_cast<int8_t>(k.column), static_cast<int8_t>(k.row),
              [&](int8_t c, int8_t r) { visited.emplace_back(c, r); });
    EXPECT_EQ(visited, k.visited) << "block of " << k.column << "," << k.row;
  }
}

TEST_F(BoardTest, FullestCustomBoardLeavesReleasedCellAndOneOther) {
  UseSettings(10, 10, 98);
  for (int hundredths : {0, 37, 99}) {
    PlaceAt(hundredths, 4, 6);
    EXPECT_EQ(Layout().size(), 98u);
    EXPECT_FALSE(Mined(4, 6));
    ExpectCodesMatchMines();
    // Cell (4, 6) has eight neighbours and just one other cell on the board is free, so at least 7
    // of them are mined.
    EXPECT_GE(CellAt(4, 6), 7) << "the released cell shows its mined neighbours";
  }
}

TEST_F(BoardTest, ReleasedCellNeverGetsAMineButItsNeighboursMay) {
  UseSettings(10, 10, 60);
  const std::pair<int, int> released[] = {{0, 0}, {9, 9}, {5, 3}, {0, 7}};
  for (auto [c0, r0] : released) {
    bool neighbourMined = false;
    // With 60 mines on 100 cells, 34 different moments are plenty for a mine to land beside the
    // released cell at least once.
    for (int hundredths = 0; hundredths < 100; hundredths += 3) {
      PlaceAt(hundredths, c0, r0);
      ASSERT_FALSE(Mined(c0, r0)) << c0 << "," << r0 << " at " << hundredths;
      ASSERT_EQ(Layout().size(), 60u);
      WalkBlock(static_cast<int8_t>(c0), static_cast<int8_t>(r0),
                [&](int8_t c, int8_t r) { neighbourMined = neighbourMined || Mined(c, r); });
    }
    EXPECT_TRUE(neighbourMined) << "only the released cell itself is kept free";
  }
}

TEST_F(BoardTest, OffBoardPositionKeepsNoCellFree) {
  UseSettings(10, 10, 100);  // a mine on every cell: ends only if none is kept free
  // One position above the board, one whose 255 becomes column -1, one just past the right edge.
  for (auto [c0, r0] : {std::pair{3, -1}, std::pair{255, 4}, std::pair{10, 2}}) {
    PlaceAt(50, c0, r0);
    ASSERT_EQ(Layout().size(), 100u);
    EXPECT_EQ(CellAt(0, 0), 12) << "a corner mine with three mined neighbours";
    // An edge mine has five mined neighbours, 9 + 5; the inner one below has eight, 9 + 8, the
    // highest code without a flag.
    EXPECT_EQ(CellAt(0, 5), 14);
    EXPECT_EQ(CellAt(5, 5), 17);
  }
}

TEST_F(BoardTest, LayoutFollowsTheTimeOfDayDownToItsHundredths) {
  UseSettings(16, 13, 35);
  PlaceAt(41, 2, 2);
  const Cells first = Layout();
  PlaceAt(41, 2, 2);
  EXPECT_EQ(Layout(), first) << "the same moment gives the same layout";
  PlaceAt(42, 2, 2);
  EXPECT_NE(Layout(), first) << "the next hundredth gives another";
  PlaceAt(41, 2, 2, 8);
  EXPECT_NE(Layout(), first) << "so does the next second";
}

TEST_F(BoardTest, EveryCellIsDrawnAlike) {
  UseSettings(10, 10, 1);
  int hits[10][10] = {};
  constexpr int kPlacements = 3000;
  for (int i = 0; i < kPlacements; ++i) {
    // Each i gets its own time of day, 0.00 to 29.99 seconds past the minute: i = 1234 is 12
    // seconds and 34 hundredths. Position (-1, -1) keeps no cell free, so the single mine may land
    // anywhere.
    PlaceAt(i % 100, -1, -1, i / 100 % 60);
    auto [c, r] = Layout().front();
    ++hits[c][r];
  }
  const auto [fewest, most] = std::minmax_element(&hits[0][0], &hits[0][0] + 100);
  EXPECT_GT(*fewest, 5) << "every cell gets a mine now and then";
  EXPECT_LT(*most, 75) << "no cell is favoured (30 expected)";
}

// Cell (2, 2) sees columns 1 to 3 and rows 1 to 3, where (1, 1) holds the one flag; the mine at
// (2, 1) has no flag and does not count.
TEST_F(BoardTest, FlagsAroundCountsTheCentreAndFlagsOnSafeAndMinedCells) {
  UseBoard({
      "Ff--",
      "-f*-",
      "----",
  });
  struct Case {
    int column, row, flags;
  } cases[] = {{1, 1, 3}, {0, 0, 3}, {1, 0, 3}, {3, 2, 0}, {2, 2, 1}, {3, 0, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(FlagsAround(static_cast<int8_t>(k.column), static_cast<int8_t>(k.row)), k.flags)
        << k.column << "," << k.row;
  }
}

}  // namespace
}  // namespace game_test
