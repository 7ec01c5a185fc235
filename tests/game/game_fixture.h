// The common ground of the game's tests: a fresh machine, fresh records and a
// scratch current directory per test, solid one-colour pictures whose colour
// tells which image a cell or counter position shows, boards laid out from
// small pictures, and readings of the screen in the same terms.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/scripted/scripted_backend.h"
#include "support/editions.h"
#include "support/returns.h"
#include "support/scratch_directory.h"
#include "support/solid_block.h"

namespace game_test {

namespace fs = std::filesystem;

using platform::kLeft;
using platform::kMiddle;
using platform::kRight;

using test_support::kEditionCodes;
inline constexpr const auto& kEditions = kEditionCodes;

// A board picture, one string per row. Hidden safe '-', hidden mine '*',
// flag over a safe cell 'f', flag over a mine 'F', revealed safe cell 'o'.
using BoardPicture = std::vector<std::string>;

// What the screen shows on each cell, one string per row: covered '#',
// revealed empty '.', numbers '1'-'8', flag 'F', mine '*', struck mine 'X',
// wrong flag 'W', anything else '?'.
using ShownBoard = std::vector<std::string>;

// The end of one tracking.
struct Tracked {
  int column, row, move;
  bool operator==(const Tracked&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Tracked& t);

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Board settings for the next game; custom and unranked unless told.
  static void UseSettings(int width, int height, int mines, bool ranked = false);
  // The playing screen of a fresh game of that size, entered from the
  // 640 x 200 mode as the menu leaves it.
  static void OpenPlayingScreen(int width, int height, int mines);
  // A fresh game whose mines, flags and revealed cells are those of the
  // picture (no mine placement), drawn as the game would have drawn it, with
  // the counters to match and the mine count set to the picture's mines.
  static void UseBoard(const BoardPicture& picture);

  // Runs a tracking from the present script.
  static Tracked Track(bool clockRunning, int column = 99, int row = 99);
  // Runs a piece of the game; false when it was still waiting for input as
  // the script ran out.
  template <class Run>
  static bool Returns(Run run) {
    return test_support::Returns(run);
  }

  double Now() { return m->NowMs(); }
  // Schedules a click of one button at a cell (rows -1 and -2: the status
  // bar) at `at` ms, held for 80 ms as a hand holds it; returns the time of
  // the release.
  double ClickCell(double at, int column, int row, platform::MouseButton button = kLeft);
  // The same at a screen pixel.
  double ClickAt(double at, int x, int y, platform::MouseButton button = kLeft);
  // Left and right pressed at a cell, then the left released and the right
  // released `gapMs` later.
  double ChordAt(double at, int column, int row, double gapMs);

  // The board pictures of the build's real image files when they are there,
  // else the solid ones.
  static bool UseRealImages();
  void WritePicture(const std::string& name);

  // A fresh machine with an empty script, and fresh records, as at the
  // start of a test (for tables that run several games).
  void Restart();

  // The machine of the test: m->Click(...), m->NowMs() ...
  struct Machine {
    std::unique_ptr<platform::ScriptedMachine> machine;
    platform::ScriptedBackend* operator->() { return &machine->backend(); }
  } m;

 private:
  static void FreshRecords();
  std::unique_ptr<test_support::ScratchDirectory> scratch_;
};

// Screen pixel at the middle of a cell (or a status-bar band) of a board of
// the size in GameSettings.
int CellX(int column);
int CellY(int row);

ShownBoard Shown();
char ShownAt(int column, int row);
// The four positions of each counter: digits, '-' minus, ' ' blank image,
// '.' nothing drawn (the status bar), '?' anything else.
std::string MinesCounterShown();
std::string ClockShown();

// Tiles 1-14 each in its own colour index; digits in colours that tell them
// apart.
void UseSolidImages();
using test_support::SolidBlock;

uint8_t Pixel(int x, int y);
std::vector<uint8_t> ScreenPixels();

}  // namespace game_test
