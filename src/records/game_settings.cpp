/*
 * Supplies the starting board and the fixed levels, where level n is LevelTable[n - 1].
 */
#include "records/game_settings.h"

BoardSettings GameSettings = DefaultGameSettings();

const LevelRow LevelTable[10] = {
    {39, 27, 210}, {35, 25, 180}, {32, 23, 145}, {29, 21, 125}, {26, 19, 100},
    {23, 17, 80},  {19, 15, 60},  {16, 13, 35},  {13, 11, 20},  {10, 10, 10},
};

BoardSettings DefaultGameSettings() {
  // Must match LevelTable[9], since it claims level 10.
  return BoardSettings{10, 10, 10, 10, 1};
}
