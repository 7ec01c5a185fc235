// The wait for the player's next key or click.
#pragma once

#include <cstdint>

struct KeyOrButtons {
  bool keyWaiting;  // a keystroke is waiting (still queued)
  uint8_t buttons;  // else the buttons down, as read by the last look
};

// Returns once a key is waiting or a button is down, looking at the keys
// first each round; neither is taken. An idle wait, not a spin: every look
// blocks in the machine's poll until input arrives or a deadline passes, so
// an idle player costs no processor time.
KeyOrButtons WaitForKeyOrButtons();
