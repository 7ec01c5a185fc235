// The Wayland keyboard through xkbcommon, turned into the keystrokes the
// SDL window gives (the same code page 437 rules, through TranslateKeyDown
// and TextKeystrokes), with the locale's dead keys and compose sequences
// (a dead acute, then e, types é).
#pragma once

#include <cstdint>

#include "host/sdl/sdl_input.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct xkb_compose_table;
struct xkb_compose_state;

namespace platform {

// One key press as the keystroke rules see it: the key as SDL names it and
// the modifiers held.
struct SdlKeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;
  uint16_t modifiers = KMOD_NONE;
};

// The SDL key for an evdev key code and the keysym it produces: the keypad
// by its place (as SDL reads it), everything else by its symbol.
SDL_Keycode SdlKeyFor(uint32_t evdevKey, uint32_t keysym);

// What one key press types: `codes` gets its keystrokes in order (at most
// capacity), and the result says whether it was Alt+Enter.
struct KeyStrokes {
  int count = 0;
  bool toggleFullscreen = false;
};
KeyStrokes StrokesFor(const SdlKeyPress& press, const char* utf8Text, bool repeat, uint8_t* codes,
                      int capacity);

class XkbKeyboard {
 public:
  XkbKeyboard();
  ~XkbKeyboard();
  XkbKeyboard(const XkbKeyboard&) = delete;
  XkbKeyboard& operator=(const XkbKeyboard&) = delete;

  bool TakeKeymap(int fd, uint32_t size);  // closes fd
  void TakeModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group);
  // A key went down or up (evdev code); returns what a press types (nothing
  // for a dead key, the composed character at the end of its sequence).
  KeyStrokes Press(uint32_t evdevKey, bool repeat, uint8_t* codes, int capacity);
  void Release(uint32_t evdevKey);
  void ReleaseAll();
  bool Repeats(uint32_t evdevKey) const;
  bool Ready() const { return state_ != nullptr; }

 private:
  uint16_t Modifiers() const;
  // What a key types once the compose sequence, if any, has seen it; false
  // when it types nothing (a sequence begun, or one that failed).
  bool ComposedText(uint32_t keysym, bool repeat, char* text, int size);

  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  xkb_compose_table* composeTable_ = nullptr;  // nullptr: the locale has none
  xkb_compose_state* compose_ = nullptr;
  bool leftAlt_ = false;
  bool rightAlt_ = false;
};

}  // namespace platform
