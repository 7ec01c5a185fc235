// One completed pointer move applied to the board: reveal, flag toggle or
// chord, with the drawing of every cell whose look changes, and the loss and
// win displays.
#pragma once

#include <cstdint>

#include "game/move_code.h"

// Draws the cell from its code, hiding the pointer around the drawing.
void DrawCell(int8_t column, int8_t row);
// Draws one tile image at the cell (the pointer hidden by the caller).
void DrawTile(int8_t column, int8_t row, uint8_t tile);

// Reveals the empty region around an empty cell, depth first, and every
// numbered cell bordering it, drawing each cell as it is revealed. The
// caller hides the pointer around the call.
void FloodReveal(int8_t column, int8_t row);

// The loss display for the mine struck at (c, r); sets GameOver.
void Explode(int8_t column, int8_t row);

// The win display, then on a ranked level the handler set below.
void WinGame();

// What a won ranked game runs after the win display, with the pointer
// hidden: the program sets its new-record check here (the shell is built on
// the game, so the game cannot call it by name). None set: the win ends with
// the display.
using RankedWinHandler = void (*)();
void SetRankedWinHandler(RankedWinHandler handler);

// Applies one move. A key, or a release off the board, takes the leave path
// of the game driver instead.
void ApplyMove(int8_t column, int8_t row, uint8_t move);
