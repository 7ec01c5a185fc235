// The board model: what every cell code means, which positions lie on the
// board, the 3x3 block walk that every neighbourhood operation uses, the
// mine placement after the first move and the flag count of a block.
#pragma once

#include <cstdint>

#include "records/game_records.h"

// Cell codes:
//   0-8    hidden, safe: the number of neighbouring mines
//   9-17   hidden, mine: 9 + the number of neighbouring mines
//   20-28  revealed: 20 + the number shown
//   40-57  flagged: 40 + the hidden code underneath
// The range tests below are the ones every operation uses; their upper ends
// take in codes that never occur (18, 19, 58, 59).
constexpr bool IsHidden(uint8_t code) {
  return code <= 19;
}
constexpr bool IsHiddenSafe(uint8_t code) {
  return code <= 8;
}
constexpr bool IsHiddenMine(uint8_t code) {
  return code >= 9 && code <= 19;
}
constexpr bool IsRevealed(uint8_t code) {
  return code >= 20 && code <= 28;
}
constexpr bool IsFlagged(uint8_t code) {
  return code >= 40 && code <= 59;
}
constexpr bool IsWrongFlag(uint8_t code) {
  return code >= 40 && code <= 48;
}
// The codes a game can hold at all.
constexpr bool IsValidCode(uint8_t code) {
  return code <= 17 || IsRevealed(code) || (code >= 40 && code <= 57);
}

constexpr uint8_t kRevealStep = 20;  // hidden safe -> revealed
constexpr uint8_t kFlagStep = 40;    // hidden -> flagged

// The byte of (c, r); the caller makes sure the cell is on the board.
uint8_t& CellAt(int column, int row);

// True when 0 <= column < width and 0 <= row < height. The arguments are
// signed 8-bit, so 255 reaches here as -1 and is off the board.
bool InBoard(int8_t column, int8_t row);

// Visits the cells of the block of (c, r) that lie on the board, centre
// included, column by column: dc = -1, 0, +1 outside, dr = -1, 0, +1 inside.
template <class Visit>
void WalkBlock(int8_t column, int8_t row, Visit visit) {
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      // 127 + 1 wraps to -128, which is off the board like any negative.
      const auto c = static_cast<int8_t>(column + dc);
      const auto r = static_cast<int8_t>(row + dr);
      if (InBoard(c, r)) visit(c, r);
    }
  }
}

// Places the game's mines on an all-zero board, never at (c0, r0); an
// off-board (c0, r0) keeps no cell free. The generator is seeded afresh from
// the time of day at every call.
void PlaceMines(int8_t c0, int8_t r0);

// Flags (codes 40-59) in the block of (c, r), the centre included: 0-9.
uint8_t FlagsAround(int8_t column, int8_t row);

// Every used cell holds a valid code, CellsLeft counts the cells not
// revealed and MinesLeft is the mine count minus the flags.
bool BoardIsConsistent();
// Besides, the board holds exactly the game's mine count of mines and every
// hidden number matches its neighbours (true right after PlaceMines).
bool MinesAreConsistent();
