// Clicks that arrive faster than the game reads them: each acts on the cell
// it was made on, however quickly the pointer moves on or the next comes.
#include "game/moves.h"
#include "game_fixture.h"

namespace game_test {
namespace {

constexpr int kSide = 10;

class ClickBurstTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PrepareBoard();
  }
  static void PrepareBoard() {
    // One mine beside the corner: a left click on the corner shows a 1 and
    // opens nothing else.
    BoardPicture board(kSide, std::string(kSide, '-'));
    board[1][1] = '*';
    UseBoard(board);
  }
  // The game's own loop, until the script has run out.
  static void PlayWhatIsScripted() {
    Returns([] {
      for (;;) {
        const Tracked t = Track(true);
        ApplyMove(static_cast<int8_t>(t.column), static_cast<int8_t>(t.row),
                  static_cast<uint8_t>(t.move));
      }
    });
  }
};

TEST_F(ClickBurstTest, EachOfFiftyQuickClicksFlagsItsOwnCell) {
  // Fifty right clicks on fifty cells within 5 ms, each a press and a
  // release at one spot: all arrive before the game has read the first.
  const double start = 1000;
  for (int i = 0; i < 50; ++i) {
    const double at = start + i * 0.1;
    m->MoveTo(at, CellX(i % kSide), CellY(i / kSide + 2));
    m->Press(at, kRight);
    m->Release(at, kRight);
  }
  PlayWhatIsScripted();
  ShownBoard expected(kSide, std::string(kSide, '#'));
  for (int i = 0; i < 50; ++i) expected[i / kSide + 2][i % kSide] = 'F';
  EXPECT_EQ(Shown(), expected);
}

TEST_F(ClickBurstTest, AClickFollowedAtOnceByAMoveActsOnTheClickedCell) {
  const struct {
    platform::MouseButton button;
    char shown;
  } cases[] = {{kRight, 'F'}, {kLeft, '1'}};
  for (const auto& c : cases) {
    Restart();
    PrepareBoard();
    m->MoveTo(1000, CellX(0), CellY(0));
    m->Press(1000, c.button);
    m->Release(1000.2, c.button);
    m->MoveTo(1000.4, CellX(9), CellY(9));
    PlayWhatIsScripted();
    EXPECT_EQ(ShownAt(0, 0), c.shown) << "button " << c.button;
    EXPECT_EQ(ShownAt(9, 9), '#') << "button " << c.button;
  }
}

}  // namespace
}  // namespace game_test
