/*
 * Prepares a scripted machine and fresh game records for a test, schedules mouse input on it and
 * reads the screen back as characters. Input calls such as ClickCell and ChordAt only write the
 * script; it is played when Track or other game code runs, so they come first. Reading back relies
 * on the solid images: each has one colour, which ShownAt and the counter readings turn back into
 * a character. GameSettings ties the parts together, since the board, the cell positions and the
 * readings all take their size from it.
 */
#include "game_fixture.h"

#include <ostream>

#include "bgi/graphics.h"
#include "game/board.h"
#include "game/clock.h"
#include "game/moves.h"
#include "game/new_game.h"
#include "game/pointer_tracking.h"
#include "lang/edition_select.h"
#include "pc/services/mouse.h"
#include "pc/video.h"
#include "records/colour_table.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"
#include "shell/new_record.h"
#include "support/golden_picture.h"

namespace game_test {
namespace {

// Digits 0-9, the minus and the blank, in colours apart from the status
// bar's 7.
constexpr uint8_t kDigitColour[12] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14};
// Left out of kDigitColour, so that a position where no digit was drawn can be told from one
// showing the blank image.
constexpr uint8_t kStatusBarColour = 7;

char TileChar(uint8_t tile) {
  if (tile >= TileNumber1 && tile <= 8) return static_cast<char>('0' + tile);
  switch (tile) {
    case TileMine:
      return '*';
    case TileMineExploded:
      return 'X';
    case TileFlag:
      return 'F';
    case TileFlagWrong:
      return 'W';
    case TileCovered:
      return '#';
    case TileEmpty:
      return '.';
    default:
      return '?';
  }
}

// The inverse of kDigitColour: the index of the colour is the number of the image. Colour 8 stands
// at index 6 and so reads as '6'.
char DigitChar(uint8_t colour) {
  if (colour == kStatusBarColour) return '.';
  for (int i = 0; i < 12; ++i) {
    if (kDigitColour[i] != colour) continue;
    if (i == DigitMinus) return '-';
    if (i == DigitBlank) return ' ';
    return static_cast<char>('0' + i);
  }
  return '?';
}

// The colour of a 16 x 22 digit at viewport (x, -26) if it is all one colour.
// The positions are 15 pixels apart, so a neighbour drawn later may cover
// the first or last column.
char CounterPosition(int x) {
  const int left = FieldLeft + x, top = FieldTop + kCounterDigitY;
  // The reference pixel comes from the second column, because the first may belong to a
  // neighbouring digit.
  const uint8_t colour = Pixel(left + 1, top);
  for (int dy = 0; dy < 22; ++dy) {
    for (int dx = 1; dx < 15; ++dx) {
      if (Pixel(left + dx, top + dy) != colour) return '?';
    }
  }
  return DigitChar(colour);
}

}  // namespace

// Lets a failed comparison print the cell and the move in readable form.
std::ostream& operator<<(std::ostream& out, const Tracked& t) {
  return out << "(" << t.column << ", " << t.row << ") move " << t.move;
}

void GameTest::SetUp() {
  scratch_ = std::make_unique<test_support::ScratchDirectory>("game_test");
  Restart();
}

// The old machine is destroyed before the new one is built; a plain assignment would have both
// alive for a moment. The scratch directory is kept.
void GameTest::Restart() {
  m.machine.reset();
  m.machine = std::make_unique<platform::ScriptedMachine>();
  FreshRecords();
}

// Needs the machine to exist already, which is why Restart calls it last.
void GameTest::FreshRecords() {
  SelectEditionForTests("en");
  graphics::ResetGraphicsState();
  ResetGameRecords();
  ResetClockRecords();
  ResetPlayingField();
  ResetColourTable();
  GameSettings = DefaultGameSettings();
  SetRankedWinHandler(NewRecordCheck);  // as the program does at start-up
  UseSolidImages();
  MouseReset();
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, "");
}

void GameTest::TearDown() {
  m.machine.reset();
  scratch_.reset();
}

// The values are narrowed to the fields' widths, so a width or height above 255 would wrap.
void GameTest::UseSettings(int width, int height, int mines, bool ranked) {
  GameSettings = BoardSettings{static_cast<uint8_t>(width), static_cast<uint8_t>(height),
                               static_cast<uint8_t>(ranked ? 10 : 0), static_cast<uint16_t>(mines),
                               static_cast<uint8_t>(ranked)};
}

void GameTest::OpenPlayingScreen(int width, int height, int mines) {
  // A game opened earlier in the same test may have left the high mode on; each game is to start
  // from the low one.
  if (graphics::GetGraphMode() == graphics::kVgaHi) graphics::SetGraphMode(graphics::kVgaLo);
  UseSettings(width, height, mines);
  ResetForNewGame();
  NewGameScreen();
}

// Needs at least one row, as the width is taken from the first. Both '*' and 'F' count as mines,
// while 'f' is a flag without one.
void GameTest::UseBoard(const BoardPicture& picture) {
  const int height = static_cast<int>(picture.size());
  const int width = static_cast<int>(picture[0].size());
  int mines = 0;
  for (const std::string& row : picture) {
    EXPECT_EQ(static_cast<int>(row.size()), width) << "a board picture is a rectangle";
    mines += static_cast<int>(
        std::count_if(row.begin(), row.end(), [](char k) { return k == '*' || k == 'F'; }));
  }
  OpenPlayingScreen(width, height, mines);
  auto at = [&](int c, int r) { return picture[r][c]; };
  auto mined = [&](int c, int r) { return at(c, r) == '*' || at(c, r) == 'F'; };
  for (int c = 0; c < width; ++c) {
    for (int r = 0; r < height; ++r) {
      uint8_t code = mined(c, r) ? 9 : 0;
      // The code starts at 0 for a safe cell or 9 for a mine and grows by one per mined neighbour,
      // the cell itself excepted. A safe cell touching three mines gets 3, and a mine touching two
      // gets 11. The picture is indexed without a bounds check, so WalkBlock must stay on the
      // board.
      WalkBlock(static_cast<int8_t>(c), static_cast<int8_t>(r), [&](int8_t x, int8_t y) {
        if ((x != c || y != r) && mined(x, y)) ++code;
      });
      const char k = at(c, r);
      // A flag lowers MinesLeft whether or not a mine lies under it, just as in play; only a
      // revealed cell lowers CellsLeft.
      if (k == 'f' || k == 'F') {
        code += kFlagStep;
        --MinesLeft;
      } else if (k == 'o') {
        code += kRevealStep;
        --CellsLeft;
      }
      CellAt(c, r) = code;
      DrawCell(static_cast<int8_t>(c), static_cast<int8_t>(r));
    }
  }
  MouseHide();
  DrawMinesLeft();
  MouseShow();
  // A failed assertion leaves only this function, so the calling test would still go on.
  ASSERT_TRUE(BoardIsConsistent() && MinesAreConsistent());
}

Tracked GameTest::Track(bool clockRunning, int column, int row) {
  int8_t c = static_cast<int8_t>(column), r = static_cast<int8_t>(row);
  // A value that no move has, so a tracking that failed to set the move would show up as 255.
  uint8_t move = 0xFF;
  TrackPointer(clockRunning, c, r, move);
  return Tracked{c, r, move};
}

double GameTest::ClickCell(double at, int column, int row, platform::MouseButton button) {
  return ClickAt(at, CellX(column), CellY(row), button);
}

// Returns the release time so that the next input can be scheduled after it.
double GameTest::ClickAt(double at, int x, int y, platform::MouseButton button) {
  m->MoveTo(at, x, y);
  m->Press(at, button);
  m->Release(at + 80, button);
  return at + 80;
}

// With at = 10 and gapMs = 50 the left goes down at 10 and up at 110, the right down at 30 and up
// at 160, which is returned.
double GameTest::ChordAt(double at, int column, int row, double gapMs) {
  m->MoveTo(at, CellX(column), CellY(row));
  m->Press(at, kLeft);
  m->Press(at + 20, kRight);
  m->Release(at + 100, kLeft);
  m->Release(at + 100 + gapMs, kRight);
  return at + 100 + gapMs;
}

bool GameTest::UseRealImages() {
  const fs::path here = fs::current_path();
  // The images are looked up in the current directory, which is the test's scratch directory, so
  // it is switched for the load and put back straight after. LoadImages returns true on failure.
  fs::current_path(GAME_IMAGE_DIR);
  const bool failed = LoadImages();
  fs::current_path(here);
  if (failed) UseSolidImages();
  return !failed;
}

void GameTest::WritePicture(const std::string& name) {
  fs::create_directories(GAME_SCREENS_DIR);
  const std::string path = std::string(GAME_SCREENS_DIR) + "/" + name + ".png";
  EXPECT_TRUE(m->WriteScreenPng(path.c_str())) << path;
  test_support::ExpectGoldenPicture(name, path);
}

// From the board size rather than the field's variables, so that scripts can
// be written before the game has opened its screen.
int CellX(int column) {
  // The board is centred on x = 320 with 16-pixel cells. For a width of 5, column 0 has its middle
  // at 320 - 40 + 8 = 288 and column -1 at 272.
  return 320 - 8 * GameSettings.width + 16 * column + 8;
}
int CellY(int row) {
  // Centred on y = 251 in the same way: for a height of 5, row 0 is at 219 and row -1, in the
  // status bar, at 203.
  return 251 - 8 * GameSettings.height + 16 * row + 8;
}

// Unlike CellX, this uses the field's own origin, so the playing screen must be open. One
// differing pixel among the 256 gives '?', which exposes a partly drawn cell.
char ShownAt(int column, int row) {
  const int left = FieldLeft + 16 * column, top = FieldTop + 16 * row;
  const uint8_t colour = Pixel(left, top);
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx) {
      if (Pixel(left + dx, top + dy) != colour) return '?';
    }
  }
  return TileChar(colour);
}

ShownBoard Shown() {
  ShownBoard rows(GameSettings.height, std::string(GameSettings.width, ' '));
  for (int r = 0; r < GameSettings.height; ++r) {
    for (int c = 0; c < GameSettings.width; ++c) rows[r][c] = ShownAt(c, r);
  }
  return rows;
}

std::string MinesCounterShown() {
  std::string s;
  for (int x : kMinesDigitX) s += CounterPosition(x);
  return s;
}

std::string ClockShown() {
  std::string s;
  for (int x : ClockDigitX) s += CounterPosition(x);
  return s;
}

void UseSolidImages() {
  test_support::UseSolidImages(kDigitColour);
}

uint8_t Pixel(int x, int y) {
  return platform::PixelAt(x, y);
}

// A copy, so that it can be compared with the screen after later drawing.
std::vector<uint8_t> ScreenPixels() {
  const platform::VideoState& v = platform::Video();
  return std::vector<uint8_t>(v.pixels, v.pixels + v.width * v.height);
}

}  // namespace game_test
