// The Wayland keyboard: real keymaps compiled by xkbcommon, sent to the
// keyboard as a compositor sends them, and key presses turned into the
// keystrokes the SDL window gives.
#include "host/wayland/xkb_keys.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A keymap for a layout, as the compositor hands it over: text in a file.
class Layout {
 public:
  explicit Layout(const char* layout) {
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{nullptr, nullptr, layout, nullptr, nullptr};
    keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  }
  ~Layout() {
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
  }
  bool Ready() const { return keymap_ != nullptr; }
  bool SendTo(platform::XkbKeyboard& keyboard) const {
    char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    free(text);
    return written && keyboard.TakeKeymap(fd, static_cast<uint32_t>(size));
  }
  uint32_t Mask(const char* modifier) const {
    return 1u << xkb_keymap_mod_get_index(keymap_, modifier);
  }

 private:
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
};

struct KeyCase {
  const char* layout;
  std::vector<uint32_t> held;  // keys pressed before, in order
  const char* depressed;       // modifiers held down, "" for none
  const char* locked;          // modifiers locked, "" for none
  uint32_t key;
  std::vector<uint8_t> codes;
  bool toggleFullscreen = false;
};

uint32_t MaskOf(const Layout& layout, const char* names) {
  uint32_t mask = 0;
  std::string list = names;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    mask |= layout.Mask(list.substr(start, end - start).c_str());
    start = end + 1;
  }
  return mask;
}

TEST(XkbKeys, KeyPressesTypeWhatTheSdlWindowTypes) {
  const KeyCase cases[] = {
      {"us", {}, "", "", KEY_A, {'a'}},
      {"us", {KEY_LEFTSHIFT}, "Shift", "", KEY_A, {'A'}},
      {"us", {}, "", "Lock", KEY_A, {'A'}},
      {"us", {KEY_LEFTCTRL}, "Control", "", KEY_A, {1}},
      {"us", {KEY_LEFTCTRL}, "Control", "", KEY_Z, {26}},
      {"us", {}, "", "", KEY_ENTER, {13}},
      {"us", {}, "", "", KEY_KPENTER, {13}},
      {"us", {KEY_LEFTCTRL}, "Control", "", KEY_ENTER, {10}},
      {"us", {}, "", "", KEY_BACKSPACE, {8}},
      {"us", {KEY_LEFTCTRL}, "Control", "", KEY_BACKSPACE, {127}},
      {"us", {}, "", "", KEY_ESC, {27}},
      {"us", {}, "", "", KEY_TAB, {9}},
      {"us", {KEY_LEFTSHIFT}, "Shift", "", KEY_TAB, {0}},
      {"us", {}, "", "", KEY_UP, {0}},
      {"us", {}, "", "", KEY_F5, {0}},
      {"us", {}, "", "", KEY_F12, {0}},
      {"us", {}, "", "", KEY_DELETE, {0}},
      // The keypad: cursor keys with Num Lock off, digits with it on.
      {"us", {}, "", "", KEY_KP1, {0}},
      {"us", {}, "", "Mod2", KEY_KP1, {'1'}},
      {"us", {}, "", "Mod2", KEY_KPDOT, {'.'}},
      // Left Alt with a letter is an extended key, its letter dropped.
      {"us", {KEY_LEFTALT}, "Mod1", "", KEY_X, {0}},
      {"us", {KEY_LEFTALT}, "Mod1", "", KEY_7, {0}},
      {"us", {KEY_LEFTALT}, "Mod1", "", KEY_ENTER, {}, true},
      // Characters of the layout in code page 437; what it lacks is left out.
      {"fr", {}, "", "", KEY_2, {130}},               // é
      {"fr", {}, "", "", KEY_Q, {'a'}},               // the French layout's A sits there
      {"de", {}, "", "", KEY_SEMICOLON, {148}},       // ö
      {"de", {KEY_RIGHTALT}, "Mod5", "", KEY_E, {}},  // €: not in the code page
      // A dead key types nothing; the letter after it, the two together.
      {"es", {}, "", "", KEY_APOSTROPHE, {}},          // the dead acute
      {"es", {KEY_APOSTROPHE}, "", "", KEY_E, {130}},  // é
      {"es", {KEY_APOSTROPHE}, "", "", KEY_A, {160}},  // á
      // A sequence with no character ends in nothing, and the next key types.
      {"es", {KEY_APOSTROPHE, KEY_Z}, "", "", KEY_E, {'e'}},
  };
  for (const KeyCase& c : cases) {
    Layout layout(c.layout);
    if (!layout.Ready()) GTEST_SKIP() << "no xkb data for " << c.layout;
    platform::XkbKeyboard keyboard;
    ASSERT_TRUE(layout.SendTo(keyboard));
    uint8_t ignored[16];
    for (uint32_t held : c.held) keyboard.Press(held, false, ignored, 16);
    keyboard.TakeModifiers(MaskOf(layout, c.depressed), 0, MaskOf(layout, c.locked), 0);
    uint8_t codes[16];
    const platform::KeyStrokes strokes = keyboard.Press(c.key, false, codes, 16);
    const std::vector<uint8_t> got(codes, codes + strokes.count);
    EXPECT_EQ(got, c.codes) << c.layout << " key " << c.key << " with " << c.depressed << "/"
                            << c.locked;
    EXPECT_EQ(strokes.toggleFullscreen, c.toggleFullscreen) << c.layout << " key " << c.key;
  }
}

// A held Alt+Enter toggles once; the key's repeats do nothing.
TEST(XkbKeys, AltEnterRepeatsDoNotToggleAgain) {
  Layout layout("us");
  if (!layout.Ready()) GTEST_SKIP() << "no xkb data";
  platform::XkbKeyboard keyboard;
  ASSERT_TRUE(layout.SendTo(keyboard));
  uint8_t codes[16];
  keyboard.Press(KEY_LEFTALT, false, codes, 16);
  keyboard.TakeModifiers(layout.Mask("Mod1"), 0, 0, 0);
  EXPECT_TRUE(keyboard.Press(KEY_ENTER, false, codes, 16).toggleFullscreen);
  const platform::KeyStrokes again = keyboard.Press(KEY_ENTER, true, codes, 16);
  EXPECT_FALSE(again.toggleFullscreen);
  EXPECT_EQ(again.count, 0);
  // Alt let go: Enter is Enter again.
  keyboard.Release(KEY_LEFTALT);
  keyboard.TakeModifiers(0, 0, 0, 0);
  const platform::KeyStrokes enter = keyboard.Press(KEY_ENTER, false, codes, 16);
  ASSERT_EQ(enter.count, 1);
  EXPECT_EQ(codes[0], 13);
}

TEST(XkbKeys, LettersRepeatAndShiftDoesNot) {
  Layout layout("us");
  if (!layout.Ready()) GTEST_SKIP() << "no xkb data";
  platform::XkbKeyboard keyboard;
  ASSERT_TRUE(layout.SendTo(keyboard));
  EXPECT_TRUE(keyboard.Repeats(KEY_A));
  EXPECT_FALSE(keyboard.Repeats(KEY_LEFTSHIFT));
}

}  // namespace
