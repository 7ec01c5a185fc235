// The board that the next game uses, and the ten predefined levels, which
// also set the limits of every board: the number of levels, their letters,
// the sides and the mine counts are read from the table wherever they are
// needed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

struct BoardSettings {
  uint8_t width;   // columns, 10-39
  uint8_t height;  // rows, 10-27
  uint8_t level;   // 1-10 for levels A-J, 0 for a custom board
  uint16_t mines;  // 10 to width * height - 2
  uint8_t ranked;  // 1 for a predefined level: best times are kept
};

// Read from the settings file at start-up (level J when it is missing),
// changed by the level screen, written back at exit.
extern BoardSettings GameSettings;

struct LevelRow {
  uint8_t width, height;
  uint16_t mines;
};

// Levels 1-10 (letters A-J) at indices 0-9; the same in every edition.
inline constexpr LevelRow LevelTable[] = {
    {39, 27, 210}, {35, 25, 180}, {32, 23, 145}, {29, 21, 125}, {26, 19, 100},
    {23, 17, 80},  {19, 15, 60},  {16, 13, 35},  {13, 11, 20},  {10, 10, 10},
};
inline constexpr int kLevelCount = static_cast<int>(std::size(LevelTable));

// The letter of level 1 to kLevelCount: A for 1.
constexpr char LevelLetter(int level) {
  return static_cast<char>('A' + level - 1);
}

// The limits of every board, the custom ones included: no side shorter and
// no fewer mines than the table's smallest, no board wider or taller than
// its largest, and at least two cells free of mines.
struct BoardLimits {
  int fewestSide;
  int mostColumns;
  int mostRows;
  int fewestMines;
};
constexpr BoardLimits LimitsOfLevelTable() {
  BoardLimits limits{LevelTable[0].width, LevelTable[0].width, LevelTable[0].height,
                     LevelTable[0].mines};
  for (const LevelRow& row : LevelTable) {
    limits.fewestSide = std::min({limits.fewestSide, int{row.width}, int{row.height}});
    limits.mostColumns = std::max(limits.mostColumns, int{row.width});
    limits.mostRows = std::max(limits.mostRows, int{row.height});
    limits.fewestMines = std::min(limits.fewestMines, int{row.mines});
  }
  return limits;
}
inline constexpr BoardLimits kBoardLimits = LimitsOfLevelTable();
constexpr int MostMinesOn(int width, int height) {
  return width * height - 2;
}

// The last level (J), ranked: what a missing settings file means.
BoardSettings DefaultGameSettings();
