/*
 * Holds the state of one game, with one reset that clears it all and another that prepares the
 * board of GameSettings.
 */
#include "records/game_records.h"

#include <algorithm>
#include <iterator>

#include "records/clock_counters.h"
#include "records/game_settings.h"

uint8_t Board[kBoardCells] = {};
uint16_t CellsLeft = 0;
int16_t MinesLeft = 0;
bool GameOver = false;
bool GameAbandoned = false;
bool KeyPending = false;

void ResetGameRecords() {
  std::fill(std::begin(Board), std::end(Board), uint8_t{0});
  CellsLeft = 0;
  MinesLeft = 0;
  GameOver = false;
  GameAbandoned = false;
  KeyPending = false;
}

void ResetForNewGame() {
  GameOver = false;
  GameAbandoned = false;
  MinesLeft = static_cast<int16_t>(GameSettings.mines);
  CellsLeft = static_cast<uint16_t>(GameSettings.width * GameSettings.height);
  ElapsedSeconds = 0;
  // Clears the whole array, not just the corner in use, so nothing lingers from an earlier, larger
  // board.
  std::fill(std::begin(Board), std::end(Board), uint8_t{0});
  std::fill(std::begin(ShownClockDigits), std::end(ShownClockDigits), uint8_t{0});
}
