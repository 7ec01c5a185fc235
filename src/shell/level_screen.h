// The level screen (menu choice 2) and the custom board entry it leads to.
#pragma once

#include "records/game_settings.h"

// Lists levels A to J and the custom board and waits for a key or a click on
// one of them; there is no way out without a choice. A level copies its size
// and mine count into GameSettings, ranked; the custom board sets level 0,
// not ranked, and asks for the size and the mines. Runs in the 640 x 200 mode
// drawing in the colour the title screen left.
void LevelScreen();

// Asks for a width (10-39), a height (10-27) and a mine count (10 to
// width x height - 2) and stores them into GameSettings. Expects the small
// font at size 6 and the empty fill set by the level screen.
void CustomBoardEntry();

// The choice under a pointer position on the level screen: 1-10 for levels A
// to J, kCustomBoardChoice for the custom line, 0 for nothing.
constexpr int kCustomBoardChoice = kLevelCount + 1;
int LevelChoiceAt(int x, int y);
