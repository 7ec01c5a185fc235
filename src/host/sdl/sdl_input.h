// SDL's input as the machine's input queue takes it: keystrokes as code page
// 437 codes the way a BIOS delivers them, buttons and pointer positions in
// picture units, the window's close button as the power switch.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "host/player/window_geometry.h"
#include "pc/input_event.h"

namespace platform {

// What a key press means besides the text it types.
enum class KeyMeaning : uint8_t {
  kNothing,                 // a printable key (it arrives as text) or a key the game never sees
  kKeystroke,               // one keystroke with `code`
  kToggleFullscreen,        // Alt+Enter, kept from the game
  kKeystrokeInsteadOfText,  // one keystroke with `code`; the text the key types is dropped
};

struct KeyAction {
  KeyMeaning meaning = KeyMeaning::kNothing;
  uint8_t code = 0;
};

// Enter 13 (main or keypad), Ctrl+Enter 10, Backspace 8, Ctrl+Backspace 127,
// Esc 27, Tab 9, Ctrl+letter 1-26, and as code 0 every extended key (arrows,
// F1-F12, Home, End, PgUp, PgDn, Insert, Delete, the keypad's navigation keys
// while Num Lock is off), Shift+Tab and left Alt with a letter or a digit.
KeyAction TranslateKeyDown(SDL_Keycode key, uint16_t modifiers, bool repeat);

// Splits text input into code page 437 keystrokes; a character the code page
// lacks is left out. Returns how many codes were written (at most capacity).
int TextKeystrokes(const char* utf8, uint8_t* codes, int capacity);

struct DrainResult {
  bool showAgain = false;       // exposed or resized: the picture must be drawn again
  int fullscreenToggles = 0;    // Alt+Enter presses
  int pointerOverPicture = -1;  // after the last pointer event: 1 over the picture, 0 not, -1 none
  int taken = 0;                // SDL events taken, whatever they brought
  bool hidden = false;  // the window was hidden (minimised, or destroyed by another program)
};

// Takes SDL's waiting events in arrival order into the queue, each only when
// the queue has room for everything it brings; the rest stay in SDL's queue.
// A resize updates `view` at once, so later pointer events map through the
// new picture rectangle. Does not pump.
DrainResult DrainSdlEvents(InputQueue& queue, WindowView& view);

}  // namespace platform
