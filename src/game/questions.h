// The questions of a game: the leave-game box that a key or a click on the
// status bar offers, and the yes/no wait for another game. The driver and the
// moves ask them; they call neither.
#pragma once

#include <cstdint>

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
