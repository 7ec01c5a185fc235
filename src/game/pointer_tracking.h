// One move of the player: wait for a button (or a key), follow the pointer
// while buttons are held, showing which cell or block the release would act
// on, and report the cell and the button combination at release.
#pragma once

#include <cstdint>

// Waits for a press and follows it to its release. Column and row get the
// cell under the pointer at the last position read (negative or beyond the
// board when off it; rows -1 and -2 are the status bar) and move the button
// combination the release completed. A key pressed while no button is down
// ends the tracking at once: move is 0, KeyPending is set, the key stays in
// the keyboard buffer and column and row keep their values. The first
// tracking of a game (clock not running) starts the clock at its press.
void TrackPointer(bool clockRunning, int8_t& column, int8_t& row, uint8_t& move);

// The pressed look of one move: for moves 1 and 2 the image on the cell (if
// on the board), for 3 and 4 on every hidden cell of its block, nothing for
// the others. Hides the pointer around the drawing.
void PressCell(int8_t column, int8_t row, uint8_t move, uint8_t image);
// The image on every hidden cell (codes 0-19) of the block of (c, r).
void PressBlock(int8_t column, int8_t row, uint8_t image);

// The cell under a screen pixel, as signed 8-bit column and row.
int8_t ColumnAt(int x);
int8_t RowAt(int y);
