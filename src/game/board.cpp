#include "game/board.h"

#include <cassert>
#include <random>

#include "pc/services/timing.h"
#include "records/game_settings.h"

uint8_t& CellAt(int column, int row) {
  assert(column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows);
  return Board[row + kBoardRows * column];
}

bool InBoard(int8_t column, int8_t row) {
  return column >= 0 && column < GameSettings.width && row >= 0 && row < GameSettings.height;
}

namespace {

// Hours, minutes, seconds and hundredths: a new layout every game.
std::mt19937 SeededFromTimeOfDay() {
  const ClockTime t = CurrentTime();
  const uint32_t seed = ((t.hours * 60u + t.minutes) * 60u + t.seconds) * 100u + t.hundredths;
  return std::mt19937(seed);
}

// One more mine at (c, r): 8 for itself, then one for every cell of its
// block, itself included, so it ends at 9 + its mined neighbours.
void AddMine(int8_t c, int8_t r) {
  CellAt(c, r) += 8;
  WalkBlock(c, r, [](int8_t x, int8_t y) { ++CellAt(x, y); });
}

}  // namespace

void PlaceMines(int8_t c0, int8_t r0) {
  const int width = GameSettings.width;
  const int height = GameSettings.height;
  // The draws below only end when a free cell is left for every mine.
  assert(GameSettings.mines <= width * height - (InBoard(c0, r0) ? 1 : 0));
  std::mt19937 generator = SeededFromTimeOfDay();
  std::uniform_int_distribution<int> columnDraw(0, width - 1);
  std::uniform_int_distribution<int> rowDraw(0, height - 1);
  int placed = 0;
  while (placed != GameSettings.mines) {
    const auto c = static_cast<int8_t>(columnDraw(generator));  // the column first
    const auto r = static_cast<int8_t>(rowDraw(generator));
    if (CellAt(c, r) >= 9) continue;   // a mine is there already
    if (c == c0 && r == r0) continue;  // the released cell stays free
    ++placed;
    AddMine(c, r);
  }
  assert(MinesAreConsistent());
}

uint8_t FlagsAround(int8_t column, int8_t row) {
  uint8_t flags = 0;
  WalkBlock(column, row, [&](int8_t c, int8_t r) {
    if (IsFlagged(CellAt(c, r))) ++flags;
  });
  return flags;
}

bool BoardIsConsistent() {
  int notRevealed = 0;
  int flags = 0;
  for (int c = 0; c < GameSettings.width; ++c) {
    for (int r = 0; r < GameSettings.height; ++r) {
      const uint8_t code = CellAt(c, r);
      if (!IsValidCode(code)) return false;
      if (!IsRevealed(code)) ++notRevealed;
      if (IsFlagged(code)) ++flags;
    }
  }
  return CellsLeft == notRevealed && MinesLeft == GameSettings.mines - flags;
}

namespace {

// The hidden code under a cell's flag or number.
uint8_t Underneath(uint8_t code) {
  if (IsFlagged(code)) return static_cast<uint8_t>(code - kFlagStep);
  if (IsRevealed(code)) return static_cast<uint8_t>(code - kRevealStep);
  return code;
}

}  // namespace

bool MinesAreConsistent() {
  int mines = 0;
  for (int c = 0; c < GameSettings.width; ++c) {
    for (int r = 0; r < GameSettings.height; ++r) {
      const uint8_t hidden = Underneath(CellAt(c, r));
      const bool mined = hidden >= 9;
      if (mined) ++mines;
      int around = 0;
      WalkBlock(static_cast<int8_t>(c), static_cast<int8_t>(r), [&](int8_t x, int8_t y) {
        if ((x != c || y != r) && Underneath(CellAt(x, y)) >= 9) ++around;
      });
      if (hidden != (mined ? 9 : 0) + around) return false;
    }
  }
  return mines == GameSettings.mines;
}
