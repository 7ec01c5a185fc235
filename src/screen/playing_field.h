// The playing screen: a board of cells of 16 x 16 pixels, centred on the
// 640 x 480 screen, framed left, right and below, under a 32-pixel status
// bar with the mine counter at its left and the clock at its right.
#pragma once

#include <cstdint>

// Screen coordinates of the board viewport, worked out from the board size
// (FieldGeometryFor) whenever the 640 x 480 mode is entered. Every drawing of a game is
// relative to (FieldLeft, FieldTop), the top-left pixel of cell (0, 0).
extern int16_t FieldLeft;       // 320 - 8 * width
extern int16_t FieldTop;        // 251 - 8 * height
extern int16_t FieldRight;      // 640 - FieldLeft
extern int16_t FieldBottom;     // 502 - FieldTop
extern int16_t FieldWidth;      // 16 * width
extern int16_t FieldHeight;     // 16 * height
extern int16_t ClockDigitX[4];  // FieldWidth - 70, then 15 more each

// Draws the field of a new game (whose records the game has reset) with
// every cell covered and the clock at 0. From any other mode it enters the
// 640 x 480 mode and draws frame, colours and geometry afresh; in that mode
// already (a further game of the same run of games) it only redraws the
// status bar and the cells.
void NewGameScreen();

// Sets the board viewport again, as the boxes do when they close.
void SetBoardViewport();

void ResetPlayingField();  // the geometry back to zero (tests)
