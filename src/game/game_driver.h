// Running games: the play branch of the main menu, one game from its first
// move to its end, the leave-game confirmation and the yes/no wait.
#pragma once

#include <cstdint>

// Menu choice "play": one game after another until the player declines
// another or leaves for the menu.
void PlayBranch();

// One game; GameOver and GameAbandoned tell how it ended.
void PlayGame();

// What a key, or a release off the board, does during a game: a key or a
// left or right click on the status bar offers the leave-game box.
void TakeLeavePath(int8_t column, int8_t row, uint8_t move);

// The next key's character code if one is waiting, else 0.
uint8_t KeyIfAny();

// Waits for yes or no from the keyboard or the mouse; true means no.
bool WaitAnswer();

// Shows the leave-game box over the field and waits for the answer; true
// means leave. The screen under the box is given back.
bool ConfirmLeave();
