/*
 * Turns evdev key codes into keystroke codes by way of xkbcommon. A press is looked up in the
 * keymap's state for its symbol and text, run through the compose sequence, given an SDL key and
 * modifiers, and handed to StrokesFor. A keymap must have been taken first, or presses type
 * nothing. Modifiers come from TakeModifiers alone, except that Press and Release track which Alt
 * is down.
 */
#include "host/wayland/xkb_keys.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <initializer_list>

namespace platform {
namespace {

// xkbcommon numbers keys as the X server did: evdev code + 8.
constexpr uint32_t kXkbKeyOffset = 8;
// Holds one key's or one sequence's UTF-8 text with its terminator; xkbcommon cuts off longer
// text.
constexpr int kTextBytes = 64;

// `from` is an evdev code in kKeypad but a keysym in kSymbols; the two numberings must not be
// mixed.
struct KeyName {
  uint32_t from;
  SDL_Keycode to;
};

// Matched by place, so keypad 7 stays SDLK_KP_7 with Num Lock off, when its symbol is KP_Home.
constexpr KeyName kKeypad[] = {
    {KEY_KP0, SDLK_KP_0}, {KEY_KP1, SDLK_KP_1},        {KEY_KP2, SDLK_KP_2},
    {KEY_KP3, SDLK_KP_3}, {KEY_KP4, SDLK_KP_4},        {KEY_KP5, SDLK_KP_5},
    {KEY_KP6, SDLK_KP_6}, {KEY_KP7, SDLK_KP_7},        {KEY_KP8, SDLK_KP_8},
    {KEY_KP9, SDLK_KP_9}, {KEY_KPDOT, SDLK_KP_PERIOD}, {KEY_KPENTER, SDLK_KP_ENTER},
};

// Shift+Tab usually produces ISO_Left_Tab, so both symbols lead to SDLK_TAB.
constexpr KeyName kSymbols[] = {
    {XKB_KEY_Return, SDLK_RETURN},    {XKB_KEY_BackSpace, SDLK_BACKSPACE},
    {XKB_KEY_Escape, SDLK_ESCAPE},    {XKB_KEY_Tab, SDLK_TAB},
    {XKB_KEY_ISO_Left_Tab, SDLK_TAB}, {XKB_KEY_Up, SDLK_UP},
    {XKB_KEY_Down, SDLK_DOWN},        {XKB_KEY_Left, SDLK_LEFT},
    {XKB_KEY_Right, SDLK_RIGHT},      {XKB_KEY_Home, SDLK_HOME},
    {XKB_KEY_End, SDLK_END},          {XKB_KEY_Prior, SDLK_PAGEUP},
    {XKB_KEY_Next, SDLK_PAGEDOWN},    {XKB_KEY_Insert, SDLK_INSERT},
    {XKB_KEY_Delete, SDLK_DELETE},
};

// The locale whose compose sequences apply, as the C library would pick it.
const char* ComposeLocale() {
  // The first variable that is set and not empty wins: an empty LC_ALL lets LC_CTYPE decide.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && value[0] != '\0') return value;
  }
  return "C";
}

}  // namespace

SDL_Keycode SdlKeyFor(uint32_t evdevKey, uint32_t keysym) {
  for (const KeyName& k : kKeypad) {
    if (k.from == evdevKey) return k.to;
  }
  for (const KeyName& k : kSymbols) {
    if (k.from == keysym) return k.to;
  }
  // Both ranges run without gaps, so F3 is SDLK_F1 + 2.
  if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F12) {
    return static_cast<SDL_Keycode>(SDLK_F1 + static_cast<int>(keysym - XKB_KEY_F1));
  }
  // SDL names the other keys by the lower-case character they type.
  const uint32_t lower = xkb_keysym_to_lower(keysym);
  // Shift+A gives the symbol A, lowered to a, hence key 97. A symbol without a character gives 0
  // and becomes SDLK_UNKNOWN.
  const uint32_t character = xkb_keysym_to_utf32(lower);
  return character != 0 ? static_cast<SDL_Keycode>(character) : SDLK_UNKNOWN;
}

// Exactly one outcome applies: the full-screen switch with no codes, a single fixed code that
// ignores the text, or the codes of the text. With capacity 0 the fixed code is dropped and count
// stays 0.
KeyStrokes StrokesFor(const SdlKeyPress& press, const char* utf8Text, bool repeat, uint8_t* codes,
                      int capacity) {
  KeyStrokes strokes;
  const KeyAction action = TranslateKeyDown(press.key, press.modifiers, repeat);
  if (action.meaning == KeyMeaning::kToggleFullscreen) {
    strokes.toggleFullscreen = true;
    return strokes;
  }
  if (action.meaning == KeyMeaning::kKeystroke ||
      action.meaning == KeyMeaning::kKeystrokeInsteadOfText) {
    if (capacity > 0) codes[strokes.count++] = action.code;
    return strokes;
  }
  strokes.count = TextKeystrokes(utf8Text, codes, capacity);
  return strokes;
}

// Each step needs the one before, and a failure leaves the rest null. Without a context no keymap
// can be taken; without a compose table keys type their own text.
XkbKeyboard::XkbKeyboard() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  if (!context_) return;
  composeTable_ =
      xkb_compose_table_new_from_locale(context_, ComposeLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (composeTable_) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
}

XkbKeyboard::~XkbKeyboard() {
  xkb_compose_state_unref(compose_);
  xkb_compose_table_unref(composeTable_);
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

bool XkbKeyboard::TakeKeymap(int fd, uint32_t size) {
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  // The mapping outlives the descriptor, so closing it here covers every return below.
  close(fd);
  if (text == MAP_FAILED || !context_) return false;
  xkb_keymap* keymap =
      xkb_keymap_new_from_string(context_, static_cast<const char*>(text),
                                 XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  // The old keymap and state are released only once the new one has compiled, so an unreadable
  // keymap leaves the previous layout working.
  if (!keymap) return false;
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = xkb_state_new(keymap_);
  return state_ != nullptr;
}

void XkbKeyboard::TakeModifiers(uint32_t depressed, uint32_t latched, uint32_t locked,
                                uint32_t group) {
  // Wayland sends one effective group, passed as the locked layout; the zeros are the depressed
  // and latched layouts.
  if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

// Needs state_, which Press has checked. A modifier the keymap lacks gives -1, hence the test for
// more than 0.
uint16_t XkbKeyboard::Modifiers() const {
  auto active = [&](const char* name) {
    return xkb_state_mod_name_is_active(state_, name, XKB_STATE_MODS_EFFECTIVE) > 0;
  };
  uint16_t m = KMOD_NONE;
  if (active(XKB_MOD_NAME_SHIFT)) m |= KMOD_LSHIFT;
  if (active(XKB_MOD_NAME_CTRL)) m |= KMOD_LCTRL;
  if (active(XKB_MOD_NAME_NUM)) m |= KMOD_NUM;
  if (active("Mod5")) m |= KMOD_MODE;  // AltGr's third level
  // The state names one Alt; which key holds it comes from the keys.
  if (active(XKB_MOD_NAME_ALT)) {
    if (leftAlt_) m |= KMOD_LALT;
    // Alt active with neither key seen, as when it was pressed before the window had focus, counts
    // as the right one.
    if (rightAlt_ || !leftAlt_) m |= KMOD_RALT;
  }
  return m;
}

KeyStrokes XkbKeyboard::Press(uint32_t evdevKey, bool repeat, uint8_t* codes, int capacity) {
  if (!state_) return KeyStrokes{};
  if (evdevKey == KEY_LEFTALT) leftAlt_ = true;
  if (evdevKey == KEY_RIGHTALT) rightAlt_ = true;
  // Evdev 30, the A key, is 38 to xkbcommon.
  const uint32_t code = evdevKey + kXkbKeyOffset;
  const uint32_t keysym = xkb_state_key_get_one_sym(state_, code);
  char text[kTextBytes] = {};
  xkb_state_key_get_utf8(state_, code, text, sizeof text);
  // Composing may replace the text but not the symbol: a dead acute, then e, gives key e with text
  // é.
  if (!ComposedText(keysym, repeat, text, sizeof text)) return KeyStrokes{};
  const SdlKeyPress press{SdlKeyFor(evdevKey, keysym), Modifiers()};
  return StrokesFor(press, text, repeat, codes, capacity);
}

bool XkbKeyboard::ComposedText(uint32_t keysym, bool repeat, char* text, int size) {
  // Repeats are not fed, or a held dead key would advance its own sequence.
  if (!compose_ || repeat) return true;
  // Modifier keys are ignored by the sequence, so Shift can be pressed in the middle of one.
  if (xkb_compose_state_feed(compose_, keysym) == XKB_COMPOSE_FEED_IGNORED) return true;
  switch (xkb_compose_state_get_status(compose_)) {
    case XKB_COMPOSE_COMPOSING:
      return false;
    case XKB_COMPOSE_COMPOSED:
      xkb_compose_state_get_utf8(compose_, text, static_cast<size_t>(size));
      xkb_compose_state_reset(compose_);
      return true;
    // A key that fits no continuation is swallowed along with the sequence it broke.
    case XKB_COMPOSE_CANCELLED:
      xkb_compose_state_reset(compose_);
      return false;
    case XKB_COMPOSE_NOTHING:
    default:
      return true;
  }
}

void XkbKeyboard::Release(uint32_t evdevKey) {
  if (evdevKey == KEY_LEFTALT) leftAlt_ = false;
  if (evdevKey == KEY_RIGHTALT) rightAlt_ = false;
}

// Drops an unfinished sequence too, so a dead key typed before the focus left does not alter the
// next letter.
void XkbKeyboard::ReleaseAll() {
  leftAlt_ = rightAlt_ = false;
  if (compose_) xkb_compose_state_reset(compose_);
}

bool XkbKeyboard::Repeats(uint32_t evdevKey) const {
  return keymap_ && xkb_keymap_key_repeats(keymap_, evdevKey + kXkbKeyOffset) == 1;
}

}  // namespace platform
