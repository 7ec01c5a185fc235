// The start of a game's records.
#pragma once

// The start of a game on the board of GameSettings: every cell hidden and
// empty, all cells left, all mines left, the clock and its shown digits at 0,
// the game neither over nor abandoned. KeyPending is left as it is.
void ResetForNewGame();
