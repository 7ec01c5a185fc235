/*
 * Sets the shared records to a game's start without drawing; PlayGame calls it first.
 */
#include "game/new_game.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "records/clock_counters.h"
#include "records/game_records.h"
#include "records/game_settings.h"

void ResetForNewGame() {
  GameOver = false;
  GameAbandoned = false;
  MinesLeft = static_cast<int16_t>(GameSettings.mines);
  CellsLeft = static_cast<uint16_t>(GameSettings.width * GameSettings.height);
  ElapsedSeconds = 0;
  // PlaceMines adds onto these codes, so leftovers would spoil its counts.
  std::fill(std::begin(Board), std::end(Board), uint8_t{0});
  // DrawClock skips digits equal to these.
  std::fill(std::begin(ShownClockDigits), std::end(ShownClockDigits), uint8_t{0});
}
