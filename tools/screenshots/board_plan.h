// Reading the board of a game in progress and choosing the player's next
// moves on it: where to flag, where to chord, which mine to strike and which
// clicks clear the board.
#pragma once

#include <cstdint>
#include <vector>

struct Cell {
  int column, row;
};

// A copy of the game's board and where it lies on the screen.
struct BoardView {
  int width = 0, height = 0;
  int left = 0, top = 0;  // screen pixel of cell (0, 0)
  uint8_t codes[40][28] = {};
  uint8_t At(Cell c) const { return codes[c.column][c.row]; }
};

BoardView ReadBoard();

// The screen pixel at the middle of a cell.
int CellPixelX(const BoardView& board, Cell cell);
int CellPixelY(const BoardView& board, Cell cell);

int RevealedCount(const BoardView& board);

// Hidden cells bordering a revealed one, mines or safe cells: where a player
// thinks next.
std::vector<Cell> BorderMines(const BoardView& board);
std::vector<Cell> BorderSafeCells(const BoardView& board);

// The revealed number with the most hidden neighbours, or found false.
bool ChordCell(const BoardView& board, Cell& cell);
int HiddenNeighbours(const BoardView& board, Cell cell);

// Left clicks that reveal every safe cell still hidden, each on a cell that
// the clicks before it have left hidden (a click on an empty cell clears its
// whole empty region and the numbers around it).
std::vector<Cell> ClearingClicks(const BoardView& board);
