// The playing field: its geometry on the screen's pixels, the second game
// of a run, the colours, the leave-game box, and pictures to look at.
#include <algorithm>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "game/board.h"
#include "game/clock.h"
#include "game/game_driver.h"
#include "game/moves.h"
#include "game/new_game.h"
#include "game/pointer_tracking.h"
#include "game/questions.h"
#include "game_fixture.h"
#include "lang/edition_select.h"
#include "pc/mouse_driver.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"
#include "records/colour_table.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"

namespace game_test {
namespace {

constexpr uint8_t kBackground = 0, kFrame = 7, kEdge = 8, kCovered = 13;
// The digits' test pictures are single colours, so one pixel tells which digit stands there: 0 is
// colour 1, and the mine counter's 1 below is colour 2.
constexpr uint8_t kClockZero = 1;  // the solid digit 0
constexpr uint8_t kBlank = 14;     // the solid blank digit

struct ExpectedPixel {
  int x, y;
  uint8_t colour;
  const char* what;
};

void ExpectPixels(const std::vector<ExpectedPixel>& pixels) {
  for (const ExpectedPixel& p : pixels) {
    // A wrong pixel does not end the check, so one run reports all the places that are off, each
    // with its description.
    EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
  }
}

class FieldTest : public GameTest {
 protected:
  // The field as a game starts it: the screen, then the mine counter.
  static void OpenGame(int width, int height, int mines) {
    OpenPlayingScreen(width, height, mines);
    DrawMinesLeft();
  }
};

// Cells are 16 pixels square and the board starts at x 320 - 8W, y 251 - 8H: for 10 x 10 that is
// (240, 171), with the last cell pixel at (399, 330). Boundaries are pinned by a pixel on either
// side, so a shift of one pixel fails.
TEST_F(FieldTest, LevelJLandsOnItsPixels) {
  OpenGame(10, 10, 10);
  ExpectPixels({
      {229, 200, kBackground, "left of the frame"},
      {230, 200, kFrame, "left border"},
      {230, 139, kFrame, "top of the left border"},
      {229, 139, kBackground, "left of the status bar's corner"},
      {300, 139, kFrame, "top of the status bar"},
      {300, 138, kBackground, "above the status bar"},
      {300, 170, kFrame, "bottom of the status bar"},
      {240, 171, kCovered, "cell (0, 0)"},
      {399, 330, kCovered, "cell (9, 9)"},
      {400, 171, kEdge, "top of the right edge line"},
      {400, 330, kEdge, "right edge line"},
      {400, 170, kFrame, "the status bar covers the edge line's top"},
      {401, 200, kFrame, "right border"},
      {410, 200, kFrame, "right border's outer column"},
      {411, 200, kBackground, "right of the frame"},
      {240, 331, kEdge, "bottom edge line, left end"},
      {400, 331, kEdge, "bottom edge line, right end"},
      {239, 331, kFrame, "left border beside the edge line"},
      {401, 331, kFrame, "right border beside the edge line"},
      {300, 332, kFrame, "bottom border"},
      {300, 341, kFrame, "bottom border's lowest row"},
      {300, 342, kBackground, "below the frame"},
      {410, 341, kFrame, "bottom right corner"},
      {411, 341, kBackground, "right of the bottom right corner"},
      // Clock digit 4 at viewport x 135 (screen 375), y -26 (screen 145).
      {375, 145, kClockZero, "clock 0, top left"},
      {390, 166, kClockZero, "clock 0, bottom right"},
      {374, 145, kFrame, "left of the clock 0"},
      {391, 166, kFrame, "right of the clock 0"},
      {375, 144, kFrame, "above the clock 0"},
      {375, 167, kFrame, "below the clock 0"},
      {360, 150, kFrame, "clock position 3 is empty"},
      // The mine counter "  10": blanks at x 250 and 265, 1 at 280, 0 at 295.
      {250, 145, kBlank, "mine counter position 1"},
      {249, 145, kFrame, "left of the mine counter"},
      {266, 166, kBlank, "mine counter position 2"},
      {281, 150, 2, "mine counter 1"},
      {295, 150, kClockZero, "mine counter 0, left column"},
      {310, 166, kClockZero, "mine counter 0, right column"},
      {311, 166, kFrame, "right of the mine counter"},
  });
  EXPECT_EQ(MinesCounterShown(), "  10");
  EXPECT_EQ(ClockShown(), "...0");
}

// At 39 x 27 the board is 624 x 432 pixels and starts at (8, 35). The 10-pixel borders then run
// from x -2 to 642 and must be cut at the screen's edges. The last clock digit, at viewport (599,
// -26), lands on screen (607, 9).
TEST_F(FieldTest, LevelAReachesPastTheScreenEdges) {
  OpenGame(39, 27, 210);
  ExpectPixels({
      {0, 100, kFrame, "left border at screen x 0 (it starts at -2)"},
      {7, 100, kFrame, "left border's inner column"},
      {8, 100, kCovered, "cell (0, 2)"},
      {631, 100, kCovered, "cell (38, 2)"},
      {632, 100, kEdge, "right edge line"},
      {633, 100, kFrame, "right border"},
      {639, 100, kFrame, "right border at screen x 639 (it ends at 642)"},
      {300, 3, kFrame, "top of the status bar"},
      {300, 34, kFrame, "bottom of the status bar"},
      {300, 35, kCovered, "first cell row"},
      {300, 466, kCovered, "last cell row"},
      {300, 467, kEdge, "bottom edge line"},
      {300, 477, kFrame, "bottom border's lowest row"},
      {0, 477, kFrame, "bottom left corner"},
      {639, 477, kFrame, "bottom right corner"},
      {607, 9, kClockZero, "clock 0 at viewport 599, -26"},
      {622, 30, kClockZero, "clock 0, bottom right"},
      {606, 9, kFrame, "left of the clock 0"},
  });
  // Nothing drawn off the screen lands anywhere on it.
  for (int y : {0, 1, 2, 478, 479}) {
    // The frame fills rows 3 to 477, which leaves these five rows as background. The assertion
    // stops at the first wrong pixel instead of reporting up to 640 a row.
    for (int x = 0; x < 640; ++x) ASSERT_EQ(Pixel(x, y), kBackground) << x << "," << y;
  }
  EXPECT_EQ(MinesCounterShown(), " 210");
}

TEST_F(FieldTest, EveryBoardSizeIsCentredWithAllItsCellsCovered) {
  // The ten levels, and the widest-but-shortest and narrowest-but-tallest
  // custom boards, where a mix-up of width and height would show.
  struct Size {
    int width, height;
  };
  std::vector<Size> sizes = {{39, 10}, {10, 27}};
  for (const LevelRow& level : LevelTable) sizes.push_back({level.width, level.height});
  for (const Size& s : sizes) {
    // Each size needs a fresh machine, since pixels left from a larger board would widen the
    // extent measured below.
    Restart();
    OpenPlayingScreen(s.width, s.height, 10);
    const std::string size = std::to_string(s.width) + " x " + std::to_string(s.height);
    EXPECT_EQ(FieldWidth, 16 * s.width) << size;
    EXPECT_EQ(FieldHeight, 16 * s.height) << size;
    // The four digits stand 15 pixels apart, the last one 25 pixels before the board's right edge:
    // for width 10 they are at 90, 105, 120 and 135.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ClockDigitX[i], 16 * s.width - 70 + 15 * i) << size;

    // The frame and status bar span x 310 - 8W to 330 + 8W and y 219 - 8H
    // to 261 + 8H, cut at the screen's edges; nothing lies outside.
    int left = 640, right = -1, top = 480, bottom = -1;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (Pixel(x, y) == kBackground) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    // Width 39 gives -2 and 642, which become 0 and 639. The vertical limits need no clamp: the
    // tallest board, 27 rows, gives 3 and 477.
    EXPECT_EQ(left, std::max(0, 310 - 8 * s.width)) << size;
    EXPECT_EQ(right, std::min(639, 330 + 8 * s.width)) << size;
    EXPECT_EQ(top, 219 - 8 * s.height) << size;
    EXPECT_EQ(bottom, 261 + 8 * s.height) << size;
    EXPECT_EQ(Shown(), ShownBoard(s.height, std::string(s.width, '#'))) << size;
  }
}

TEST_F(FieldTest, AnotherGameRedrawsOnlyTheStatusBarAndTheCells) {
  OpenGame(16, 13, 35);
  // Drawing coordinates count from the board's corner, here (192, 147), so this pixel lands on
  // screen (92, 47). The frame begins at x 182, y 115.
  graphics::PutPixel(-100, -100, 9);  // outside the frame: a mode change would clear it
  // A palette entry that differs from the colour table shows whether the next game loads the
  // colours again.
  graphics::SetRGBPalette(3, 1, 2, 3);
  DrawTile(3, 4, TileMine);
  MinesLeft = -7;
  DrawMinesLeft();
  ElapsedSeconds = 1234;
  DrawClock();
  ASSERT_EQ(ClockShown(), "1234");
  const std::vector<uint8_t> frameBefore = ScreenPixels();

  // The reset and the redraw belong together: the values set above must be back at their starting
  // state and the screen must agree with them.
  ResetForNewGame();
  NewGameScreen();
  EXPECT_EQ(Pixel(FieldLeft - 100, FieldTop - 100), 9) << "no mode change";
  EXPECT_EQ(platform::Video().dac[3][0], 1) << "the palette stays";
  EXPECT_EQ(ShownAt(3, 4), '#');
  // Nothing calls DrawMinesLeft after the new screen, so the positions stay empty although
  // MinesLeft is 35 again.
  EXPECT_EQ(MinesCounterShown(), "....") << "the status bar cleared";
  EXPECT_EQ(ClockShown(), "...0");
  EXPECT_EQ(ElapsedSeconds, 0);
  EXPECT_EQ(MinesLeft, 35);
  // Mines are included in this count of covered cells, so a game is won when it has come down to
  // the number of mines, not to zero.
  EXPECT_EQ(CellsLeft, 16 * 13);
  const std::vector<uint8_t> frameAfter = ScreenPixels();
  for (int x = 0; x < 640; ++x) {
    const int bottom = FieldBottom + 5;  // a row of the bottom border
    ASSERT_EQ(frameAfter[bottom * 640 + x], frameBefore[bottom * 640 + x]) << x;
  }
}

TEST_F(FieldTest, EnteringTheFieldAppliesTheColourTable) {
  // The entry is changed before the field opens, so colours taken from anywhere but the current
  // table would fail.
  ColourTable[12] = ColourEntry{1, 2, 3};
  OpenGame(10, 10, 10);
  const platform::VideoState& v = platform::Video();
  for (int i = 0; i < 16; ++i) {
    // A colour number reaches its DAC entry through the palette. Unless the palette maps i to i,
    // DAC entry i is not what colour i shows.
    ASSERT_EQ(v.palette[i], i);
    EXPECT_EQ(v.dac[i][0], ColourTable[i].red) << i;
    EXPECT_EQ(v.dac[i][1], ColourTable[i].green) << i;
    EXPECT_EQ(v.dac[i][2], ColourTable[i].blue) << i;
  }
}

TEST_F(FieldTest, PointerIsShownAfterEitherWayIntoAGame) {
  // From the menu's mode the mode change has hidden the pointer already; a
  // further game hides it around its drawing. Either way it ends shown.
  for (const bool again : {false, true}) {
    Restart();
    // For the further game the first one is opened before the hides are counted, so that its own
    // hides stay out of the difference.
    if (again) OpenGame(12, 11, 20);
    // This is a reference to the driver's live state, so the check further down sees the
    // visibility after the drawing. Zero means shown.
    const platform::MouseDriverState& mouse = platform::MouseDriver();
    const uint32_t hidesBefore = platform::MouseHideCallsSoFar();
    if (again) {
      ResetForNewGame();
      NewGameScreen();
    } else {
      OpenPlayingScreen(12, 11, 20);
    }
    EXPECT_EQ(mouse.visibility, 0) << (again ? "another game" : "first game");
    EXPECT_EQ(platform::MouseHideCallsSoFar() - hidesBefore, again ? 1u : 0u)
        << (again ? "another game" : "first game");
  }
}

// The expected colours are written out and not read from ColourTable, so a changed value in the
// table itself fails here as well.
TEST_F(FieldTest, BuiltInColoursShowOnTheField) {
  // The game's own scheme, in 6-bit red, green and blue; background 0 and
  // the number 6 share their teal.
  const uint8_t builtIn[16][3] = {
      {0, 35, 35},  {0, 0, 63},   {0, 37, 0},   {56, 0, 0},   {0, 0, 30},   {30, 0, 0},
      {0, 35, 35},  {43, 43, 43}, {28, 28, 28}, {63, 17, 0},  {63, 63, 63}, {0, 0, 0},
      {47, 47, 47}, {0, 0, 63},   {63, 63, 63}, {63, 63, 63},
  };
  OpenGame(10, 10, 10);
  const platform::VideoState& v = platform::Video();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(v.palette[i], i);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(v.dac[i][k], builtIn[i][k]) << "entry " << i;
  }
}

TEST_F(FieldTest, LeaveBoxGivesTheScreenBackAndTheBoardViewport) {
  struct Case {
    uint8_t key;
    bool leave;
  } cases[] = {{'y', true}, {13, true}, {' ', true}, {'n', false}, {27, false}};
  for (const Case& k : cases) {
    Restart();
    OpenGame(10, 10, 10);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        // The pattern changes every 3 columns and every 5 rows, so a saved area put back a few
        // pixels off is noticed. Subtracting the board's corner turns screen positions into
        // viewport ones.
        graphics::PutPixel(x - FieldLeft, y - FieldTop, static_cast<uint8_t>((x / 3 + y / 5) % 16));
      }
    }
    const std::vector<uint8_t> before = ScreenPixels();
    // The answer has to be scheduled first, because ConfirmLeave does not return until it gets
    // one.
    m->Key(Now() + 100, k.key);
    EXPECT_EQ(ConfirmLeave(), k.leave) << k.key;
    EXPECT_EQ(ScreenPixels(), before) << k.key;
    DrawTile(0, 0, TileFlag);
    // Tiles are placed relative to the viewport, so cell (0, 0) reaches (240, 171) only if the
    // board's viewport is back. The flag's test picture is one colour, equal to its tile number.
    EXPECT_EQ(Pixel(240, 171), TileFlag) << "drawn in the board viewport again";
  }
}

// Each edition places the four lines of the box where its texts fit.
class LeaveBoxTest : public FieldTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeaveBoxTest, TextsStandAtTheEditionsPlaces) {
  struct Line {
    int x, y;
  };
  // The rows must stand in the order of kEditions, since the test parameter indexes both.
  const Line places[5][4] = {
      {{130, 180}, {130, 205}, {120, 240}, {120, 265}},  // en
      {{140, 180}, {140, 205}, {130, 240}, {130, 265}},  // es
      {{130, 180}, {130, 205}, {102, 240}, {88, 265}},   // de
      {{130, 180}, {130, 205}, {120, 240}, {120, 265}},  // fr
      {{110, 180}, {110, 205}, {130, 240}, {130, 265}},  // ca
  };
  const int e = GetParam();
  SelectEditionForTests(kEditions[e]);
  UseRealImages();
  UseBoard({"-----------*----", "--*----------*--", "-----*----------", "----------------",
            "---*---------*--", "----------------", "--------*-------", "----*-----------",
            "------------*---", "-*--------------", "------*---------", "----------*---*-",
            "----------------"});
  ApplyMove(8, 3, 1);
  // No key or click is scheduled, so the script runs out inside the question and the box stays on
  // the screen for the checks below.
  EXPECT_FALSE(Returns([] { ConfirmLeave(); })) << "the box waits for an answer";
  // The outline is centred on its coordinates: around x 80 it takes 79 to 81, and the face starts
  // at 82.
  ExpectPixels({{80, 150, 13, "outline, top left"},
                {560, 330, 13, "outline, bottom right"},
                {79, 150, 13, "outline, 3 pixels thick: one outside"},
                {81, 151, 13, "outline, one inside"},
                {82, 152, 7, "box face"},
                {320, 320, 7, "box face below the texts"}});
  for (int i = 0; i < 4; ++i) {
    int left = -1;
    // Columns are scanned from the left through the line's 16 rows, and the first one with ink
    // ends the search. Starting at 84 and stopping before 557 keeps the outline, which has the
    // same colour, out of it.
    for (int x = 84; x < 557 && left < 0; ++x) {
      for (int y = places[e][i].y; y < places[e][i].y + 16; ++y) {
        if (Pixel(x, y) == 13) left = x;
      }
    }
    EXPECT_GE(left, places[e][i].x) << kEditions[e] << " line " << i + 1;
    // A letter may begin with empty columns, hence the leeway: the first English line, placed at
    // 130, may show its first ink at 130 to 136. A line without ink leaves -1 and fails the lower
    // bound.
    EXPECT_LE(left, places[e][i].x + 6) << kEditions[e] << " line " << i + 1;
  }
  WritePicture(std::string("leave_box_") + kEditions[e]);
}

// The range is half open and gives 0 to 4, one for each row of places. The generator names each
// test after its edition instead of its index.
INSTANTIATE_TEST_SUITE_P(Editions, LeaveBoxTest, ::testing::Range(0, 5),
                         [](const auto& info) { return std::string(kEditions[info.param]); });

// Pictures of the playing screen with the game's own images, to look at and
// compared with their golden hashes.
TEST_F(FieldTest, Pictures) {
  // With the solid test pictures the golden hashes could not match, so there is no point in going
  // on.
  ASSERT_TRUE(UseRealImages()) << "the image files are built before the tests";
  const BoardPicture board = {"-*------------f-", "-----*---*------", "----------------",
                              "--*------*------", "-------------*--", "----*-----------",
                              "---------------*", "*------F--------", "----------*-----",
                              "---*------------", "-------------*--", "------*---------",
                              "----------------"};
  OpenGame(16, 13, 35);
  WritePicture("field_fresh");

  // Each of the following pictures sets the same board up again, so none depends on the moves made
  // for the one before.
  UseBoard(board);
  ApplyMove(12, 2, 1);
  ApplyMove(5, 9, 1);
  // The chord pressed on the revealed number with the most hidden neighbours.
  int best = -1, column = 0, row = 0;
  for (int c = 0; c < 16; ++c) {
    for (int r = 0; r < 13; ++r) {
      if (!IsRevealed(CellAt(c, r))) continue;
      int hidden = 0;
      // If the walk includes the middle cell it does not matter, as that cell is revealed and adds
      // nothing to the count.
      WalkBlock(static_cast<int8_t>(c), static_cast<int8_t>(r),
                [&](int8_t x, int8_t y) { hidden += IsHidden(CellAt(x, y)); });
      // Starting from -1 accepts the first revealed cell even with no hidden neighbour. On a tie
      // the earlier cell stays, going down the columns from the left, so the picture is the same
      // in each run.
      if (hidden > best) best = hidden, column = c, row = r;
    }
  }
  m->MoveTo(Now() + 10, CellX(column), CellY(row));
  m->Press(Now() + 10, kLeft);
  // The right button goes down 20 ms after the left and neither is released. Track therefore has
  // no finished move to return, and the script ends with the chord still pressed on the screen.
  m->Press(Now() + 30, kRight);
  EXPECT_FALSE(Returns([] { Track(true); }));
  WritePicture("field_chord_pressed");

  UseBoard(board);
  ApplyMove(12, 2, 1);
  // Column 1 of row 0 holds a mine, so this reveal loses the game.
  ApplyMove(1, 0, 1);
  EXPECT_TRUE(GameOver);
  WritePicture("field_lost");

  UseBoard(board);
  for (int c = 0; c < 16; ++c) {
    for (int r = 0; r < 13; ++r) {
      // A flag adds 40 to a cell, so a flagged safe 8 reads 48. Taking the flag off first brings
      // it back to 8 or less, and the next line reveals it in the same pass. In the other order a
      // flagged safe cell would stay covered.
      if (CellAt(c, r) >= 40) ApplyMove(static_cast<int8_t>(c), static_cast<int8_t>(r), 2);
      if (CellAt(c, r) <= 8) ApplyMove(static_cast<int8_t>(c), static_cast<int8_t>(r), 1);
    }
  }
  // With the mines alone still covered the board is in the state of a win. Otherwise the picture
  // would show a board that no won game can have.
  ASSERT_EQ(CellsLeft, GameSettings.mines);
  WinGame();
  WritePicture("field_won");
}

}  // namespace
}  // namespace game_test
