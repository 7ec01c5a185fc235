/*
 * Copies the running game's cells into a BoardView and derives cell lists, counts and pixels from
 * that copy. ReadBoard comes first; the other functions work from the view alone, so later changes
 * in the game do not show in it. Neighbour lookups go through ForNeighbours, which stays on the
 * board. ClearingClicks plays its reveals on a second copy and leaves the caller's view unchanged.
 */
#include "board_plan.h"

#include "game/board.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/playing_field.h"

namespace {

constexpr int kCellPixels = 16;

bool OnBoard(const BoardView& board, int c, int r) {
  return c >= 0 && c < board.width && r >= 0 && r < board.height;
}

// Calls visit for every neighbour of a cell on the board, the cell excluded.
template <class Visit>
void ForNeighbours(const BoardView& board, Cell cell, Visit visit) {
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      const int c = cell.column + dc, r = cell.row + dr;
      if ((dc != 0 || dr != 0) && OnBoard(board, c, r)) visit(Cell{c, r});
    }
  }
}

bool BordersRevealed(const BoardView& board, Cell cell) {
  bool borders = false;
  ForNeighbours(board, cell, [&](Cell n) { borders = borders || IsRevealed(board.At(n)); });
  return borders;
}

// Scans column by column, each from row 0 down, so equal boards give equal lists and callers can
// pick cells by index.
template <class Wanted>
std::vector<Cell> BorderCells(const BoardView& board, Wanted wanted) {
  std::vector<Cell> cells;
  for (int c = 0; c < board.width; ++c) {
    for (int r = 0; r < board.height; ++r) {
      const Cell cell{c, r};
      if (wanted(board.At(cell)) && BordersRevealed(board, cell)) cells.push_back(cell);
    }
  }
  return cells;
}

// What a left click on a hidden safe cell reveals: the cell, and for an empty
// one its empty region with the numbers around it.
void RevealFrom(BoardView& board, Cell start) {
  std::vector<Cell> pending{start};
  while (!pending.empty()) {
    const Cell cell = pending.back();
    pending.pop_back();
    uint8_t& code = board.codes[cell.column][cell.row];
    // Several neighbours can push the same cell before it is popped; later pops find it revealed
    // and stop here, which also lets the loop end.
    if (!IsHiddenSafe(code)) continue;
    code += kRevealStep;
    // The sum equals kRevealStep only if the code was 0 before, so a numbered cell is revealed but
    // does not spread.
    if (code == kRevealStep) ForNeighbours(board, cell, [&](Cell n) { pending.push_back(n); });
  }
}

}  // namespace

BoardView ReadBoard() {
  BoardView board;
  board.width = GameSettings.width;
  board.height = GameSettings.height;
  board.left = FieldLeft;
  board.top = FieldTop;
  for (int c = 0; c < board.width; ++c) {
    // The array holds 40 columns of 28 rows, so the settings must not exceed these.
    for (int r = 0; r < board.height; ++r) board.codes[c][r] = CellAt(c, r);
  }
  return board;
}

int CellPixelX(const BoardView& board, Cell cell) {
  // With left at 100, column 2 gives 100 + 32 + 8 = 140.
  return board.left + kCellPixels * cell.column + kCellPixels / 2;
}

int CellPixelY(const BoardView& board, Cell cell) {
  return board.top + kCellPixels * cell.row + kCellPixels / 2;
}

int RevealedCount(const BoardView& board) {
  int n = 0;
  for (int c = 0; c < board.width; ++c) {
    for (int r = 0; r < board.height; ++r) n += IsRevealed(board.codes[c][r]);
  }
  return n;
}

std::vector<Cell> BorderMines(const BoardView& board) {
  return BorderCells(board, [](uint8_t code) { return IsHiddenMine(code); });
}

std::vector<Cell> BorderSafeCells(const BoardView& board) {
  return BorderCells(board, [](uint8_t code) { return IsHiddenSafe(code); });
}

int HiddenNeighbours(const BoardView& board, Cell cell) {
  int n = 0;
  ForNeighbours(board, cell, [&](Cell m) { n += IsHidden(board.At(m)); });
  return n;
}

bool ChordCell(const BoardView& board, Cell& cell) {
  int most = 0;
  for (int c = 0; c < board.width; ++c) {
    for (int r = 0; r < board.height; ++r) {
      const Cell here{c, r};
      const int hidden = HiddenNeighbours(board, here);
      // A revealed empty cell has exactly kRevealStep and is passed over. On a tie the first cell
      // scanned stays, and without a match the caller's cell is left untouched.
      if (IsRevealed(board.At(here)) && board.At(here) > kRevealStep && hidden > most) {
        most = hidden;
        cell = here;
      }
    }
  }
  return most > 0;
}

std::vector<Cell> ClearingClicks(const BoardView& start) {
  BoardView board = start;
  std::vector<Cell> clicks;
  for (int c = 0; c < board.width; ++c) {
    for (int r = 0; r < board.height; ++r) {
      if (!IsHiddenSafe(board.codes[c][r])) continue;
      clicks.push_back(Cell{c, r});
      RevealFrom(board, Cell{c, r});
    }
  }
  return clicks;
}
