// The order in which an empty region opens: walk the block of the start in
// block order; an empty hidden cell turns revealed and its own block is
// walked at once, before the walk it was found in goes on (depth first); a
// numbered hidden cell turns revealed; anything else is passed by. An
// explicit stack stands in for the recursion, whose depth can reach the
// number of empty cells of the board.
#pragma once

#include <cassert>
#include <cstdint>

#include "game/board.h"

// Calls revealed(c, r) for each cell right after its code turned revealed.
template <class Revealed>
void FloodWalk(int8_t column, int8_t row, Revealed revealed) {
  struct Frame {
    int8_t column, row;
    uint8_t next;  // the next cell of the block to visit, 0-8, dc outside
  };
  // Every frame but the first belongs to a cell just turned from 0 to 20.
  Frame stack[kBoardCells + 1];
  int depth = 0;
  stack[depth++] = Frame{column, row, 0};
  while (depth > 0) {
    Frame& frame = stack[depth - 1];
    if (frame.next == 9) {
      --depth;
      continue;
    }
    const auto c = static_cast<int8_t>(frame.column + frame.next / 3 - 1);
    const auto r = static_cast<int8_t>(frame.row + frame.next % 3 - 1);
    ++frame.next;
    if (!InBoard(c, r)) continue;
    uint8_t& code = CellAt(c, r);
    if (!IsHiddenSafe(code)) continue;
    const bool empty = code == 0;
    code += kRevealStep;
    revealed(c, r);
    if (empty) {
      assert(depth < kBoardCells + 1);
      stack[depth++] = Frame{c, r, 0};
    }
  }
}
