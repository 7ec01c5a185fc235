// The records of one game: the board, its two counters, and the flags by
// which the end of a game travels from the moves and the tracking to the
// driver. All of them live for the whole run; the game driver resets them at
// the start of every game (ResetForNewGame, game/new_game.h).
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

// While a game runs: it was lost or won, or left for the menu. Once it has
// ended, the play branch reads it as "back to the menu": the leave box's
// answer sets it so (false: a new game at once), and so does the player's no
// to another game after a win or a loss.
extern bool GameOver;
extern bool GameAbandoned;  // the player confirmed leaving the game
extern bool KeyPending;     // a key ended the last tracking; it is still queued

// Everything above back to zero and false (what a test starts from).
void ResetGameRecords();
