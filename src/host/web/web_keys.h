// The page's keys as the machine's input queue takes them: the same rules as
// the desktop window's, so a player's fingers find the same game in both.
// The page script names each key by a number below (from the key's place on
// the keyboard), with the modifiers held and the character the key types.
#pragma once

#include <cstdint>

#include "pc/input_event.h"

namespace platform {

enum WebKey : int {
  kWebKeyOther = 0,  // a key that only types its character, or nothing
  kWebKeyEnter,
  kWebKeyKeypadEnter,
  kWebKeyBackspace,
  kWebKeyEscape,
  kWebKeyTab,
  kWebKeyUp,
  kWebKeyDown,
  kWebKeyLeft,
  kWebKeyRight,
  kWebKeyHome,
  kWebKeyEnd,
  kWebKeyPageUp,
  kWebKeyPageDown,
  kWebKeyInsert,
  kWebKeyDelete,
  kWebKeyF1,                        // F1 to F12 follow in order
  kWebKeyKeypad0 = kWebKeyF1 + 12,  // keypad 0 to 9 follow in order
  kWebKeyKeypadPoint = kWebKeyKeypad0 + 10,
  kWebKeyLetterA,                       // A to Z follow in order
  kWebKeyDigit0 = kWebKeyLetterA + 26,  // 0 to 9 follow in order
  kWebKeyCount = kWebKeyDigit0 + 10,
};

enum WebModifier : int {
  kWebShift = 1,
  kWebCtrl = 2,
  kWebLeftAlt = 4,
  kWebAltGr = 8,  // the right Alt, or AltGraph as the layout reports it
  kWebNumLock = 16,
};

// Appends the keystrokes of one key press: Enter 13 (main or keypad),
// Ctrl+Enter 10, Backspace 8, Ctrl+Backspace 127, Esc 27, Tab 9, Ctrl+letter
// 1-26, code 0 for every extended key (arrows, F1-F12, Home, End, PgUp, PgDn,
// Insert, Delete, the keypad's navigation keys while Num Lock is off),
// Shift+Tab and left Alt with a letter or digit; any other key gives the code
// page 437 code of the character it types (`typed`, a Unicode code point, 0
// for none), left out when the code page lacks it. Alt+Enter never reaches
// here: the page turns it into full screen. Returns how many entries were
// pushed (0 or 1).
int PushWebKey(InputQueue& queue, int key, int modifiers, char32_t typed);

}  // namespace platform
