// The records of one game: the board, its two counters, and the flags by
// which the end of a game travels from the moves and the tracking to the
// driver. All of them live for the whole run; NewGameScreen resets them at
// the start of every game.
#pragma once

#include <cstdint>

#include "records/game_settings.h"

// One column and one row to spare beyond the largest board: 40 x 28.
constexpr int kBoardColumns = kBoardLimits.mostColumns + 1;
constexpr int kBoardRows = kBoardLimits.mostRows + 1;
constexpr int kBoardCells = kBoardColumns * kBoardRows;  // 1,120

// Cell bytes stored column by column: (c, r) is at r + kBoardRows * c. Only
// the width x height corner of GameSettings is used.
extern uint8_t Board[kBoardCells];

extern uint16_t CellsLeft;  // cells not revealed (hidden or flagged)
extern int16_t MinesLeft;   // mine count minus flags placed; may go negative

extern bool GameOver;       // the game was lost, won or left for the menu
extern bool GameAbandoned;  // the player confirmed leaving the game
extern bool KeyPending;     // a key ended the last tracking; it is still queued

// Everything above back to zero and false (what a test starts from).
void ResetGameRecords();

// The start of a game on the board of GameSettings: every cell hidden and
// empty, all cells left, all mines left, the clock and its shown digits at 0,
// the game neither over nor abandoned. KeyPending is left as it is.
void ResetForNewGame();
