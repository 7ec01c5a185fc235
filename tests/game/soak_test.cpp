// Thousands of scripted games on random boards with random clicks, flags,
// chords, middle clicks, presses off the board and leave boxes that are
// answered "no", checking after every move that the counters, the codes,
// the pointer and the picture of every cell agree.
#include <random>
#include <vector>

#include "game/board.h"
#include "game/moves.h"
#include "game/pointer_tracking.h"
#include "game_fixture.h"
#include "pc/mouse_driver.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"

namespace game_test {
namespace {

class SoakTest : public GameTest {
 protected:
  std::mt19937 random{20240611};

  int Below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

  // A cell of the kind asked for, or a random one when there is none.
  std::pair<int, int> PickCell(bool (*wanted)(uint8_t)) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < GameSettings.width; ++c) {
      for (int r = 0; r < GameSettings.height; ++r) {
        if (wanted(CellAt(c, r))) cells.emplace_back(c, r);
      }
    }
    if (cells.empty()) return {Below(GameSettings.width), Below(GameSettings.height)};
    return cells[Below(static_cast<int>(cells.size()))];
  }

  // Script times in polls of 10 microseconds: the games run in little
  // virtual time, so the picture is seldom presented.
  static constexpr double kPoll = 0.01;

  // A quick click, held five polls.
  void Click(double t, int x, int y, platform::MouseButton button) {
    m->MoveTo(t, x, y);
    m->Press(t, button);
    m->Release(t + 5 * kPoll, button);
  }

  // Schedules the input of one move: mostly reveals of safe cells, so that
  // many games are won, and every other kind of move now and then.
  void ScheduleMove(bool firstMove) {
    const double t = Now() + kPoll * (1 + Below(5));
    const int kind = Below(100);
    auto [c, r] = PickCell(kind < 60 ? IsHiddenSafe : kind < 62 ? IsHidden : IsRevealed);
    if (firstMove && kind >= 62) std::tie(c, r) = PickCell([](uint8_t) { return true; });
    if (kind < 62) {
      Click(t, CellX(c), CellY(r), kLeft);
    } else if (kind < 77) {
      // Mostly right flags, now and then a wrong one, and flags taken back.
      auto [fc, fr] = PickCell(kind < 69 ? IsHiddenMine : kind < 71 ? IsHidden : IsFlagged);
      Click(t, CellX(fc), CellY(fr), kRight);
    } else if (kind < 81) {
      // Both buttons up at once, or one after the other inside or outside
      // the two-tick window (seldom: the window is the slow part of a game).
      const double gap = Below(4) ? 0 : Below(4) ? kPoll * Below(4000) : 120;
      m->MoveTo(t, CellX(c), CellY(r));
      m->Press(t, kLeft);
      m->Press(t + 2 * kPoll, kRight);
      m->Release(t + 8 * kPoll, kLeft);
      m->Release(t + 8 * kPoll + gap, kRight);
    } else if (kind < 89) {
      Click(t, CellX(c), CellY(r), kMiddle);
    } else if (kind < 98) {
      // Pressed on the board, released below it.
      m->MoveTo(t, CellX(c), CellY(r));
      m->Press(t, kLeft);
      m->MoveTo(t + 3 * kPoll, CellX(c), CellY(GameSettings.height + Below(2)));
      m->Release(t + 6 * kPoll, kLeft);
    } else if (kind < 99) {
      Click(t, CellX(Below(GameSettings.width)), CellY(-1 - Below(2)), kLeft);
      m->Key(t + 20 * kPoll, 'n');  // the leave box, dismissed
    } else {
      m->Key(t, 'x');
      m->Key(t + 10 * kPoll, 'n');
    }
  }

  // The tile a cell must show while the game goes on.
  static uint8_t TileOf(uint8_t code) {
    if (IsHidden(code)) return TileCovered;
    if (code == 20) return TileEmpty;
    if (IsRevealed(code)) return static_cast<uint8_t>(code - 20);
    return TileFlag;
  }
  // After a loss or a win only the mines' and flags' pictures change.
  static uint8_t FinalTileOf(uint8_t code, bool won) {
    if (IsHiddenMine(code)) return won ? TileFlag : TileMine;
    if (IsWrongFlag(code) && !won) return TileFlagWrong;
    return TileOf(code);
  }

  void CheckAfterMove(int game, int move) {
    SCOPED_TRACE(testing::Message() << "game " << game << " move " << move);
    ASSERT_TRUE(BoardIsConsistent());
    int notRevealed = 0, flags = 0, exploded = 0;
    const bool won = GameOver && CellsLeft == GameSettings.mines;
    for (int c = 0; c < GameSettings.width; ++c) {
      for (int r = 0; r < GameSettings.height; ++r) {
        const uint8_t code = CellAt(c, r);
        ASSERT_TRUE(IsValidCode(code)) << c << "," << r << ": " << int(code);
        notRevealed += !IsRevealed(code);
        flags += IsFlagged(code);
        const uint8_t shown = Pixel(CellX(c), CellY(r));
        if (GameOver && !won && shown == TileMineExploded && IsHiddenMine(code)) {
          ++exploded;
          continue;
        }
        const uint8_t want = GameOver ? FinalTileOf(code, won) : TileOf(code);
        ASSERT_EQ(shown, want) << "cell " << c << "," << r << " code " << int(code);
      }
    }
    ASSERT_EQ(CellsLeft, notRevealed);
    ASSERT_EQ(MinesLeft, GameSettings.mines - flags);
    if (GameOver && !won) {
      ASSERT_EQ(exploded, 1) << "exactly the last struck mine shows it";
    }
    ASSERT_EQ(platform::MouseDriver().visibility, 0) << "the pointer is shown between moves";
  }
};

TEST_F(SoakTest, RandomGamesKeepBoardCountersAndPictureInStep) {
  m->pollStepNanos = static_cast<uint64_t>(kPoll * 1e6);
  int won = 0, lost = 0;
  for (int game = 0; game < 2000; ++game) {
    const int width = 10 + Below(30), height = 10 + Below(18);
    const int cells = width * height;
    const int mines = Below(10) == 0 ? cells - 2 - Below(10) : 10 + Below(cells / 4);
    OpenPlayingScreen(width, height, mines);
    for (int move = 0; move < 300 && !GameOver; ++move) {
      ScheduleMove(move == 0);
      int8_t c = -1, r = -1;
      uint8_t code = 0;
      TrackPointer(move > 0, c, r, code);
      if (move == 0) PlaceMines(c, r);
      ApplyMove(c, r, code);
      if (!GameOver && CellsLeft == GameSettings.mines) WinGame();
      CheckAfterMove(game, move);
      if (HasFatalFailure()) return;
    }
    won += GameOver && CellsLeft == GameSettings.mines;
    lost += GameOver && CellsLeft != GameSettings.mines;
  }
  EXPECT_GT(won, 100) << "the games reach every ending";
  EXPECT_GT(lost, 100);
}

}  // namespace
}  // namespace game_test
