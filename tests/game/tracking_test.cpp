// Pointer tracking scripts: the pressed look following the pointer, the
// press limits, the chord window, the middle button, presses off the board
// and keys before and during a press.
#include <vector>

#include "game/board.h"
#include "game/moves.h"
#include "game_fixture.h"
#include "pc/services/keyboard.h"
#include "records/game_records.h"
#include "screen/playing_field.h"

namespace game_test {
namespace {

// One scripted input, at a cell (rows -1 and -2: the status bar; columns
// past the board: beyond its right edge).
struct Step {
  // Selects how Play reads the two numbers below.
  enum Kind { kMove, kDown, kUp, kKey } kind;
  double at;
  // Buttons and key codes use only the first number; the second stays 0.
  int a = 0, b = 0;  // cell for kMove, button for kDown/kUp, code for kKey
};
Step MoveTo(double at, int c, int r) {
  return {Step::kMove, at, c, r};
}
// The button is stored as a plain number and cast back in Play.
Step Down(double at, platform::MouseButton b) {
  return {Step::kDown, at, b};
}
Step Up(double at, platform::MouseButton b) {
  return {Step::kUp, at, b};
}
Step KeyAt(double at, int code) {
  return {Step::kKey, at, code};
}

// One script with its expected outcome. The screen is compared in either outcome, the tracked
// result only when the tracking returns.
struct TrackCase {
  const char* name;
  std::vector<Step> script;
  bool returns;     // false: still tracking (buttons held) when the script ran out
  Tracked tracked;  // when it returns
  ShownBoard shown;
};
// Found by the test framework when it prints a parameter, so a failure names the case instead of
// dumping its bytes.
void PrintTo(const TrackCase& k, std::ostream* out) {
  *out << k.name;
}

// A revealed 3 in the middle, one of its mines flagged.
const BoardPicture kBoard = {
    "-----", "-*F--", "--o--", "---*-", "-----",
};
// kBoard as drawn before any press: the mines look like any other covered cell, and the revealed
// cell shows 3 for its mines at (1, 1), (2, 1) and (3, 3).
const ShownBoard kUntouched = {"#####", "##F##", "##3##", "#####", "#####"};
// The block around (2, 2) held down: its covered cells take the look of an empty revealed cell,
// mines included, while the flag and the 3 keep theirs.
const ShownBoard kBlockPressed = {"#####", "#.F.#", "#.3.#", "#...#", "#####"};

// The last number of a tracked result is the move: 0 for a key, 1 left, 2 right, 3 both buttons, 4
// middle. In the first case the press slides from (0, 0) over (1, 0) to (4, 1), and only the last
// cell may look pressed, so each cell left behind must have been given back. A release off the
// board reports the position as it is, such as column 7 on a board of 5, without clamping.
const TrackCase kTrackCases[] = {
    {"SlidingPressFollowsThePointer",
     {MoveTo(10, 0, 0), Down(10, kLeft), MoveTo(60, 1, 0), MoveTo(110, 4, 1)},
     false,
     {},
     {"#####", "##F#.", "##3##", "#####", "#####"}},
    {"ReleaseActsOnTheCellUnderThePointer",
     {MoveTo(10, 0, 0), Down(10, kLeft), MoveTo(60, 1, 0), MoveTo(110, 4, 1), Up(150, kLeft)},
     true,
     {4, 1, 1},
     {"#####", "##F#.", "##3##", "#####", "#####"}},
    {"LeftPressOnFlagShowsNothing", {MoveTo(10, 2, 1), Down(10, kLeft)}, false, {}, kUntouched},
    {"LeftPressOnRevealedShowsNothing", {MoveTo(10, 2, 2), Down(10, kLeft)}, false, {}, kUntouched},
    {"RightPressShowsAFlag",
     {MoveTo(10, 0, 4), Down(10, kRight), Up(80, kRight)},
     true,
     {0, 4, 2},
     {"#####", "##F##", "##3##", "#####", "F####"}},
    {"RightPressOnFlagShowsNothing",
     {MoveTo(10, 2, 1), Down(10, kRight), Up(80, kRight)},
     true,
     {2, 1, 2},
     kUntouched},
    {"ChordPressOnRevealedNumber",
     {MoveTo(10, 2, 2), Down(10, kLeft), Down(30, kRight)},
     false,
     {},
     kBlockPressed},
    {"ChordPressOnFlagShowsNothing",
     {MoveTo(10, 2, 1), Down(10, kLeft), Down(30, kRight)},
     false,
     {},
     kUntouched},
    {"BothButtonsUpTogether",
     {MoveTo(10, 2, 2), Down(10, kLeft), Down(30, kRight), Up(100, kLeft), Up(100, kRight)},
     true,
     {2, 2, 3},
     kBlockPressed},
    {"ChordPressSlidesAsABlock",
     {MoveTo(10, 2, 2), Down(10, kLeft), Down(30, kRight), MoveTo(80, 0, 4)},
     false,
     {},
     {"#####", "##F##", "##3##", "..###", "..###"}},
    {"MiddlePressesTheBlock",
     {MoveTo(10, 2, 2), Down(10, kMiddle), Up(90, kMiddle)},
     true,
     {2, 2, 4},
     kBlockPressed},
    {"MiddleJoiningTakesThePressAway",
     {MoveTo(10, 0, 0), Down(10, kLeft), Down(60, kMiddle)},
     false,
     {},
     kUntouched},
    {"MiddleJoiningStopsReadingThePointer",
     {MoveTo(10, 0, 0), Down(10, kLeft), Down(60, kMiddle), MoveTo(100, 4, 4)},
     false,
     {},
     kUntouched},
    {"AfterTheMiddleThePressComesBackOnlyOnAnotherCell",
     {MoveTo(10, 0, 0), Down(10, kLeft), Down(60, kMiddle), Up(120, kMiddle)},
     false,
     {},
     kUntouched},
    {"AfterTheMiddleReleaseRevealsTheLastCellRead",
     {MoveTo(10, 0, 0), Down(10, kLeft), Down(60, kMiddle), Up(120, kMiddle), Up(200, kLeft)},
     true,
     {0, 0, 1},
     kUntouched},
    {"AfterTheMiddleMovingOnPressesAgain",
     {MoveTo(10, 0, 0), Down(10, kLeft), Down(60, kMiddle), Up(120, kMiddle), MoveTo(200, 0, 3),
      Up(260, kLeft)},
     true,
     {0, 3, 1},
     {"#####", "##F##", "##3##", ".####", "#####"}},
    // When the middle alone turns into one button, the block is given back and
    // only the new press shows. Whether a poll sees the middle and the new
    // button together depends on where the change falls between two polls:
    // both phases are played.
    {"MiddleTurningIntoLeftGivesTheBlockBack",
     {MoveTo(10, 2, 2), Down(10, kMiddle), MoveTo(60, 1, 3), Down(100, kLeft), Up(100, kMiddle)},
     false,
     {},
     {"#####", "##F##", "##3##", "#.###", "#####"}},
    {"MiddleTurningIntoRightGivesTheBlockBack",
     {MoveTo(10, 2, 2), Down(10, kMiddle), MoveTo(60, 1, 3), Down(100, kRight), Up(100, kMiddle),
      Up(150, kRight)},
     true,
     {1, 3, 2},
     {"#####", "##F##", "##3##", "#F###", "#####"}},
    {"MiddleTurningIntoLeftGivesTheBlockBackOtherPhase",
     {MoveTo(10, 2, 2), Down(10, kMiddle), MoveTo(60, 1, 3), Down(101, kLeft), Up(101, kMiddle)},
     false,
     {},
     {"#####", "##F##", "##3##", "#.###", "#####"}},
    {"MiddleTurningIntoRightGivesTheBlockBackOtherPhase",
     {MoveTo(10, 2, 2), Down(10, kMiddle), MoveTo(60, 1, 3), Down(101, kRight), Up(101, kMiddle),
      Up(150, kRight)},
     true,
     {1, 3, 2},
     {"#####", "##F##", "##3##", "#F###", "#####"}},
    {"PressOnBoardReleasedOffIt",
     {MoveTo(10, 4, 3), Down(10, kLeft), MoveTo(60, 7, 3), Up(100, kLeft)},
     true,
     {7, 3, 1},
     kUntouched},
    {"StatusBarClick",
     {MoveTo(10, 1, -1), Down(10, kLeft), Up(50, kLeft)},
     true,
     {1, -1, 1},
     kUntouched},
    {"StatusBarUpperBandRightClick",
     {MoveTo(10, 3, -2), Down(10, kRight), Up(50, kRight)},
     true,
     {3, -2, 2},
     kUntouched},
    {"LeftOfTheBoard",
     {MoveTo(10, -1, 2), Down(10, kLeft), Up(50, kLeft)},
     true,
     {-1, 2, 1},
     kUntouched},
    {"KeyBeforeAnyButtonEndsAtOnce",
     {KeyAt(10, 'x'), MoveTo(20, 0, 0), Down(20, kLeft)},
     true,
     {99, 99, 0},
     kUntouched},
    {"KeyDuringAPressWaits",
     {MoveTo(10, 0, 4), Down(10, kLeft), KeyAt(40, 'x'), Up(90, kLeft)},
     true,
     {0, 4, 1},
     {"#####", "##F##", "##3##", "#####", ".####"}},
};

class TrackingTest : public GameTest, public ::testing::WithParamInterface<TrackCase> {
 protected:
  // Off-board columns and rows reach pixels beyond the board.
  void Play(const std::vector<Step>& script) {
    // Only fills the machine's script; nothing is tracked until Track runs.
    for (const Step& s : script) {
      switch (s.kind) {
        case Step::kMove:
          // Cells become pixels here, from the size in GameSettings, so UseBoard has to come
          // before Play. On the 5-wide board column 7 lies at 320 - 40 + 112 + 8 = 400, beyond the
          // right edge.
          m->MoveTo(s.at, CellX(s.a), CellY(s.b));
          break;
        case Step::kDown:
          m->Press(s.at, static_cast<platform::MouseButton>(s.a));
          break;
        case Step::kUp:
          m->Release(s.at, static_cast<platform::MouseButton>(s.a));
          break;
        case Step::kKey:
          m->Key(s.at, static_cast<uint8_t>(s.a));
          break;
      }
    }
  }
};

TEST_P(TrackingTest, PressedLookAndResult) {
  const TrackCase& k = GetParam();
  UseBoard(kBoard);
  // The codes are copied before the tracking, since pressing may change only the picture and never
  // the board itself.
  const std::vector<uint8_t> board(std::begin(Board), std::end(Board));
  Play(k.script);
  Tracked t{};
  // A script that ends with a button held leaves the tracking waiting for input. Returns then
  // gives false, and t keeps its zeros.
  const bool returned = Returns([&] { t = Track(true); });
  // Stops here on a mismatch, as the result and the picture would mean little if the tracking
  // ended in the wrong way.
  ASSERT_EQ(returned, k.returns);
  if (k.returns) {
    EXPECT_EQ(t, k.tracked);
  }
  // Checked for unfinished trackings too, where it shows the press while the button is still down.
  EXPECT_EQ(Shown(), k.shown);
  EXPECT_EQ(std::vector<uint8_t>(std::begin(Board), std::end(Board)), board)
      << "tracking never changes the board";
}

// The case name becomes the last part of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, TrackingTest, ::testing::ValuesIn(kTrackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A PC timer tick lasts about 55 ms, so two ticks come to about 110: a gap of 50 ms counts as both
// buttons released together, and one of 120 ms does not. In the second outcome the right button is
// still down once the window is over, so the chord turns into a right press. On the covered cell
// (1, 2) that shows a flag, on the revealed 3 nothing.
TEST_F(GameTest, ChordWindowLastsTwoTimerTicks) {
  struct Case {
    double gapMs;
    int column, row;
    Tracked tracked;
    ShownBoard shown;
  } cases[] = {
      {50, 2, 2, {2, 2, 3}, kBlockPressed},
      {120, 2, 2, {2, 2, 2}, kUntouched},  // the block given back, a right press on a number
      {50, 1, 2, {1, 2, 3}, {"#####", "..F##", "..3##", "...##", "#####"}},
      {120, 1, 2, {1, 2, 2}, {"#####", "##F##", "#F3##", "#####", "#####"}},
  };
  // Wherever the release falls between two ticks.
  for (double phase : {0.0, 13.0, 27.0, 41.0, 54.0}) {
    // The machine is not restarted between cases, so its clock runs on.
    for (const Case& k : cases) {
      // Laid out afresh each time, because the case before leaves its pressed look on the screen.
      UseBoard(kBoard);
      // Counted from the present time, as fixed times would soon lie in the past. With phase 13
      // and gap 120 the left is released 123 ms from now and the right 243 ms from now.
      ChordAt(Now() + 10 + phase, k.column, k.row, k.gapMs);
      EXPECT_EQ(Track(true), k.tracked) << "gap " << k.gapMs << " phase " << phase;
      EXPECT_EQ(Shown(), k.shown) << "gap " << k.gapMs << " phase " << phase;
    }
  }
}

// The press starts in the lower band, moves to the upper one and gains the right button on the
// way. Both are released together, so the result is move 3 at the last position.
TEST_F(GameTest, StatusBarPressDrawsNothing) {
  UseBoard(kBoard);
  // The whole screen is kept rather than the cells alone, so that a stray mark on the status bar
  // or outside the board is caught as well.
  const std::vector<uint8_t> before = ScreenPixels();
  m->MoveTo(10, CellX(0), CellY(-1));
  m->Press(10, kLeft);
  m->MoveTo(40, CellX(4), CellY(-2));
  m->Press(50, kRight);
  m->Release(90, kLeft);
  m->Release(90, kRight);
  // The outer parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(Track(true), (Tracked{4, -2, 3}));
  EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(GameTest, KeyEndingATrackingStaysInTheBuffer) {
  UseBoard(kBoard);
  m->Key(10, 'q');
  // Starting from (3, 4) rather than the default shows that the caller's own values come back when
  // a key ends the tracking.
  EXPECT_EQ(Track(true, 3, 4), (Tracked{3, 4, 0})) << "column and row untouched";
  EXPECT_TRUE(KeyPending);
  // Asserted, so that ReadKeyChar is called only when a key is there to be read.
  ASSERT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKeyChar(), 'q');
}

// The key typed at 40 does not disturb the press, which still ends as move 1 at its release.
// Nobody reads the key, so it is still waiting when the second tracking starts.
TEST_F(GameTest, KeyTypedDuringAPressEndsTheNextTrackingAtOnce) {
  UseBoard(kBoard);
  m->MoveTo(10, CellX(0), CellY(0));
  m->Press(10, kLeft);
  m->Key(40, 'q');
  m->Release(90, kLeft);
  EXPECT_EQ(Track(true), (Tracked{0, 0, 1}));
  // A tracking ended by a button leaves the flag false, even with a key in the buffer.
  EXPECT_FALSE(KeyPending);
  m->MoveTo(200, CellX(1), CellY(0));
  m->Press(200, kLeft);
  m->Release(250, kLeft);
  // The click scheduled at (1, 0) plays no part: the waiting key ends the tracking with move 0 and
  // leaves the starting cell (0, 0) as it was.
  EXPECT_EQ(Track(true, 0, 0), (Tracked{0, 0, 0}));
  EXPECT_TRUE(KeyPending);
}

// The middle button joining a right press takes the pressed flag away; the
// flag the release sets is drawn all the same.
TEST_F(GameTest, FlagSetAfterTheMiddleButtonJoinedIsDrawn) {
  // Both buttons go up at 120, yet the result is the right button's move 2 and not the middle's 4.
  UseBoard(kBoard);
  m->MoveTo(10, CellX(0), CellY(4));
  m->Press(10, kRight);
  m->Press(60, kMiddle);
  m->Release(120, kMiddle);
  m->Release(120, kRight);
  const Tracked t = Track(true);
  ASSERT_EQ(t, (Tracked{0, 4, 2}));
  // Checked before the move is applied; otherwise a flag left over from the press could pass for
  // the one ApplyMove draws.
  EXPECT_EQ(ShownAt(0, 4), '#') << "the press look is gone";
  ApplyMove(static_cast<int8_t>(t.column), static_cast<int8_t>(t.row),
            static_cast<uint8_t>(t.move));
  // Flagged cells have codes from 40 up, so this checks the board and the next line the picture.
  EXPECT_GE(CellAt(0, 4), 40);
  EXPECT_EQ(ShownAt(0, 4), 'F');
}

}  // namespace
}  // namespace game_test
