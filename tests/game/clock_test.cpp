// The two status-bar counters and the clock's counting.
#include "game/clock.h"

#include "game_fixture.h"
#include "pc/mouse_driver.h"
#include "pc/services/timing.h"
#include "pc/testing/model_probes.h"
#include "records/game_records.h"
#include "screen/playing_field.h"

namespace game_test {
namespace {

// Every test here starts from a freshly opened 16 x 13 field with 35 mines. In the strings the
// tests compare, a dot is a position where no digit has been drawn and a space is a drawn blank.
class ClockTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenPlayingScreen(16, 13, 35);
    m->MoveTo(1e7, 0, 0);  // keeps the script going while the clock runs
  }
  // Ticks until the second of the time of day has changed n times.
  static void TickThroughSeconds(int n, void (*tick)() = TickClock) {
    // The clock adds at most one second per look, so it is ticked continuously rather than once
    // after n seconds have gone by.
    for (int changes = 0; changes < n;) {
      const uint8_t before = CurrentSecond();
      tick();
      if (CurrentSecond() != before) ++changes;
    }
    // The last change may have come after the tick had looked at the time; one more tick lets the
    // clock count it.
    tick();
  }
};

TEST_F(ClockTest, MineCounterShowsBlanksAndTheMinusLeftmost) {
  struct Case {
    int minesLeft;
    const char* shown;
  } cases[] = {{10, "  10"},   {0, "   0"},     {-5, "-  5"},   {-1, "-  1"},
               {-100, "-100"}, {-1042, "-104"}, {1051, "1051"}, {999, " 999"}};
  // A number is right-aligned in four positions with its minus at the far left, so -5 gives "-
  // 5". -1042 needs five characters and loses its last digit: "-104".
  for (const Case& k : cases) {
    MinesLeft = static_cast<int16_t>(k.minesLeft);
    DrawMinesLeft();
    EXPECT_EQ(MinesCounterShown(), k.shown) << k.minesLeft;
  }
}

TEST_F(ClockTest, GoingFrom9To10DrawsOnlyTheTwoRightPositions) {
  StartClock();
  EXPECT_EQ(ClockShown(), "...0");
  TickThroughSeconds(9);
  ASSERT_EQ(ElapsedSeconds, 9);
  EXPECT_EQ(ClockShown(), "...9");
  TickThroughSeconds(1);
  ASSERT_EQ(ElapsedSeconds, 10);
  EXPECT_EQ(ClockShown(), "..10") << "positions 1 and 2 untouched";
}

TEST_F(ClockTest, CountsAtMostOneSecondPerLook) {
  StartClock();
  m->SetStartTime(12, 0, 5, 0);  // the time of day jumps five seconds
  TickClock();
  TickClock();
  // The first tick counts one second for the whole jump, and the second finds the same second
  // again and adds nothing.
  EXPECT_EQ(ElapsedSeconds, 1);
  EXPECT_EQ(ClockShown(), "...1");
  m->SetStartTime(12, 0, 9, 0);
  TickClockQuietly();
  TickClockQuietly();
  EXPECT_EQ(ElapsedSeconds, 2);
  EXPECT_EQ(ClockShown(), "...1") << "the quiet tick does not draw";
}

TEST_F(ClockTest, StopsAt9999) {
  StartClock();
  ElapsedSeconds = 9996;
  for (void (*tick)() : {TickClock, TickClockQuietly}) {
    // From 9996, six seconds would lead to 10002. The second pass starts at 9999 already and
    // checks that the quiet tick stops there too.
    TickThroughSeconds(6, tick);
    EXPECT_EQ(ElapsedSeconds, 9999);
  }
  DrawClock();
  EXPECT_EQ(ClockShown(), "9999");
}

TEST_F(ClockTest, DrawClockRedrawsEveryPositionThatDiffers) {
  StartClock();
  ElapsedSeconds = 1234;
  DrawClock();
  EXPECT_EQ(ClockShown(), "1234");
  ElapsedSeconds = 1299;
  DrawClock();
  EXPECT_EQ(ClockShown(), "1299");
  // For 7 the first three positions are blank and are skipped, so 129 stays from 1299 and just the
  // last digit changes.
  ElapsedSeconds = 7;
  DrawClock();
  EXPECT_EQ(ClockShown(), "1297") << "blank positions keep what they show";
}

// The pointer is hidden around each digit drawn only when it could be over
// the status bar: anywhere above the board's top edge.
TEST_F(ClockTest, PointerIsHiddenAroundEachDigitOnlyWhenAboveTheBoard) {
  struct Case {
    const char* where;
    int x, y;
    uint32_t hides;
  } cases[] = {
      {"on the status bar", FieldLeft + FieldWidth - 20, FieldTop - 10, 2},
      {"just above the board", FieldLeft + 5, FieldTop - 1, 2},
      {"above the board, left of it", 5, 5, 2},
      {"on the board's top row", FieldLeft + FieldWidth - 20, FieldTop, 0},
      {"below the board", 320, 470, 0},
  };
  for (const Case& k : cases) {
    // Without this the 1 drawn by the previous case would still count as shown. Going to 10 would
    // then redraw position 4 alone and hide the pointer once instead of twice.
    ResetClockRecords();
    ElapsedSeconds = 9;
    DrawClock();
    m->MoveTo(Now(), k.x, k.y);
    ElapsedSeconds = 10;  // draws positions 3 and 4
    const uint32_t before = platform::MouseHideCallsSoFar();
    const int visibility = platform::MouseDriver().visibility;
    DrawClock();
    EXPECT_EQ(platform::MouseHideCallsSoFar() - before, k.hides) << k.where;
    // An unchanged visibility means that each hide was matched by a show.
    EXPECT_EQ(platform::MouseDriver().visibility, visibility) << k.where;
    EXPECT_EQ(ClockShown(), "..10") << k.where;
  }
}

}  // namespace
}  // namespace game_test
