// Running games: the play branch of the main menu and one game from its
// first move to its end.
#pragma once

// Menu choice "play": one game after another until the player declines
// another or leaves for the menu.
void PlayBranch();

// One game; GameOver and GameAbandoned tell how it ended.
void PlayGame();
