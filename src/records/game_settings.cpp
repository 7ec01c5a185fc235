/*
 * Takes the default board from the level table's last row: 10 x 10, ten mines.
 */
#include "records/game_settings.h"

BoardSettings GameSettings = DefaultGameSettings();

BoardSettings DefaultGameSettings() {
  const LevelRow& last = LevelTable[kLevelCount - 1];
  return BoardSettings{last.width, last.height, static_cast<uint8_t>(kLevelCount), last.mines, 1};
}
