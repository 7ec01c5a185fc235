// The title screen and main menu, shown before every choice.
#pragma once

#include <cstdint>

// MenuChoice values.
enum MenuChoice : uint8_t {
  kMenuPlay = 1,
  kMenuLevel = 2,
  kMenuColours = 3,
  kMenuRecords = 4,
  kMenuExit = 5,
};

// Replays the title animation, draws the menu and returns the player's choice
// once the button that chose it is up. Leaves the 640 x 200 mode with a blue
// background, colour 15, the small font at size 7, left and top justification
// and the pointer shown.
MenuChoice TitleAndMenu();
