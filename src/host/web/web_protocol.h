// What the page and the web backend say to each other: the kinds of raw
// events the page queues, the game's buttons, the key numbers by the names
// the browser gives the keys' places (KeyboardEvent.code), and the bell. The
// page reads these from protocol.js, written from this header at build time
// (write_page_protocol.cpp), so the two halves never hold copies of their own.
#pragma once

#include "host/web/web_keys.h"

namespace platform {

// Each raw event is a kind and three fields.
enum WebEvent : int {
  kWebEventMove = 1,     // x, y in canvas pixels
  kWebEventPress = 2,    // button, x, y
  kWebEventRelease = 3,  // button, x, y
  kWebEventKey = 4,      // key number, modifiers, typed code point
  kWebEventResize = 5,   // width, height of the canvas in its pixels
};

// The game's buttons, as the page's presses name them.
enum WebButton : int {
  kWebButtonLeft = 0,
  kWebButtonRight = 1,
  kWebButtonMiddle = 2,
};

struct WebKeyName {
  const char* code;  // KeyboardEvent.code
  int key;           // WebKey
};

// Every key the game reads, by its place on the keyboard.
inline constexpr WebKeyName kWebKeyNames[] = {
    {"Enter", kWebKeyEnter},
    {"NumpadEnter", kWebKeyKeypadEnter},
    {"Backspace", kWebKeyBackspace},
    {"Escape", kWebKeyEscape},
    {"Tab", kWebKeyTab},
    {"ArrowUp", kWebKeyUp},
    {"ArrowDown", kWebKeyDown},
    {"ArrowLeft", kWebKeyLeft},
    {"ArrowRight", kWebKeyRight},
    {"Home", kWebKeyHome},
    {"End", kWebKeyEnd},
    {"PageUp", kWebKeyPageUp},
    {"PageDown", kWebKeyPageDown},
    {"Insert", kWebKeyInsert},
    {"Delete", kWebKeyDelete},
    {"NumpadDecimal", kWebKeyKeypadPoint},
};
// Runs of keys named by a prefix and a number: F1-F12, Numpad0-9, KeyA-Z
// (the letter), Digit0-9.
struct WebKeyRun {
  const char* prefix;
  int firstKey;
  int count;
  bool letters;  // named A, B, ... rather than by number
  int firstNumber;
};
inline constexpr WebKeyRun kWebKeyRuns[] = {
    {"F", kWebKeyF1, 12, false, 1},
    {"Numpad", kWebKeyKeypad0, 10, false, 0},
    {"Key", kWebKeyLetterA, 26, true, 0},
    {"Digit", kWebKeyDigit0, 10, false, 0},
};

}  // namespace platform
