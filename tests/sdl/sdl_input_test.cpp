// SDL's events as the machine's input queue receives them. Events are put
// into SDL's own queue by hand; no display is needed.
#include "host/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using platform::DrainSdlEvents;
using platform::InputEvent;
using platform::InputKind;
using platform::InputQueue;
using platform::KeyMeaning;
using platform::WindowView;

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
  }
  void TearDown() override { SDL_Quit(); }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  static void Button(bool down, uint8_t button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  static void KeyDown(SDL_Keycode key, uint16_t mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    Push(e);
  }
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    Push(e);
  }
  static void Resized(int width, int height) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = width;
    e.window.data2 = height;
    Push(e);
  }
  static int WaitingInSdl() {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  static std::vector<InputEvent> Contents(InputQueue& q) {
    std::vector<InputEvent> out;
    while (!q.Empty()) {
      out.push_back(q.Front());
      q.Pop();
    }
    return out;
  }

  WindowView view_{640, 480, false, {}};  // no pointer position yet
};

InputEvent Move(double x, double y) {
  InputEvent e;
  e.kind = InputKind::kPointerMove;
  e.x = x;
  e.y = y;
  return e;
}
InputEvent ButtonEvent(InputKind kind, uint8_t button) {
  InputEvent e;
  e.kind = kind;
  e.button = button;
  return e;
}
InputEvent Key(uint8_t code) {
  InputEvent e;
  e.kind = InputKind::kKey;
  e.code = code;
  return e;
}

void ExpectSame(const std::vector<InputEvent>& got, const std::vector<InputEvent>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << "event " << i;
    EXPECT_EQ(got[i].button, want[i].button) << "event " << i;
    EXPECT_EQ(got[i].code, want[i].code) << "event " << i;
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "event " << i;
    EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "event " << i;
  }
}

TEST_F(SdlInput, EventsArriveInOrderWithEachKeystrokeOnce) {
  Motion(10, 10);
  Button(true, SDL_BUTTON_LEFT, 100, 100);  // the press carries its own position
  Button(false, SDL_BUTTON_LEFT, 100, 100);
  Button(true, SDL_BUTTON_RIGHT, 5, 6);
  Button(true, SDL_BUTTON_MIDDLE, 5, 6);
  KeyDown(SDLK_a);  // a printable key counts only through its text
  Text("a");
  Text("\xC3\xA9");  // é
  KeyDown(SDLK_RETURN);
  KeyDown(SDLK_UP, 0, true);  // a held key repeats
  KeyDown(SDLK_LSHIFT);       // a modifier alone is no keystroke
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);

  InputQueue q;
  DrainSdlEvents(q, view_);
  EXPECT_EQ(WaitingInSdl(), 0);
  // A button where the pointer already is brings no move of its own.
  ExpectSame(
      Contents(q),
      {Move(100.5, 100.5), ButtonEvent(InputKind::kButtonDown, 0),
       ButtonEvent(InputKind::kButtonUp, 0), Move(5.5, 6.5), ButtonEvent(InputKind::kButtonDown, 1),
       ButtonEvent(InputKind::kButtonDown, 2), Key('a'), Key(130), Key(13), Key(0), [] {
         InputEvent e;
         e.kind = InputKind::kQuit;
         return e;
       }()});
}

TEST_F(SdlInput, AFullQueueLeavesTheRestInSdlsQueueInOrder) {
  InputQueue q;
  for (int i = 0; i < platform::kInputQueueCapacity - 1; ++i) q.Push(Key('x'));
  Button(true, SDL_BUTTON_LEFT, 1, 1);  // needs two entries: the position and the press
  KeyDown(SDLK_ESCAPE);

  DrainSdlEvents(q, view_);
  EXPECT_EQ(q.count, platform::kInputQueueCapacity - 1) << "no room for the press";
  EXPECT_EQ(WaitingInSdl(), 2) << "and the key behind it waits too";

  q.Pop();
  DrainSdlEvents(q, view_);
  EXPECT_TRUE(q.Full());
  EXPECT_EQ(WaitingInSdl(), 1);

  std::vector<InputEvent> first = Contents(q);
  ASSERT_EQ(first.back().kind, InputKind::kButtonDown);
  DrainSdlEvents(q, view_);
  ExpectSame(Contents(q), {Key(27)});
  EXPECT_EQ(WaitingInSdl(), 0);
}

TEST_F(SdlInput, AResizeMapsLaterPointerEventsThroughTheNewPicture) {
  Motion(66, 0);
  Resized(800, 500);  // picture 667 x 500 at x 66
  Motion(66, 0);
  Motion(10, 10);  // consecutive moves: only the last is kept

  InputQueue q;
  platform::DrainResult r = DrainSdlEvents(q, view_);
  EXPECT_TRUE(r.showAgain);
  EXPECT_EQ(view_.width, 800);
  EXPECT_EQ(view_.height, 500);
  EXPECT_EQ(r.pointerOverPicture, 0) << "the last move was over the left bar";
  ExpectSame(Contents(q), {Move(-55.5 * 640 / 667, 10.5 * 480 / 500)});

  Motion(400, 10);
  EXPECT_EQ(DrainSdlEvents(q, view_).pointerOverPicture, 1);
}

TEST_F(SdlInput, AltEnterTogglesFullscreenAndTypesNothing) {
  KeyDown(SDLK_RETURN, KMOD_LALT);
  KeyDown(SDLK_RETURN, KMOD_LALT, true);  // held: toggles once only
  KeyDown(SDLK_KP_ENTER, KMOD_RALT);
  InputQueue q;
  EXPECT_EQ(DrainSdlEvents(q, view_).fullscreenToggles, 2);
  EXPECT_TRUE(q.Empty());
}

// Left Alt with a letter or digit is an extended key and types nothing; the
// right Alt (AltGr) types what the layout gives, and so does a key after the
// Alt chord's release.
TEST_F(SdlInput, LeftAltChordsAreExtendedKeysAndAltGrStillTypes) {
  KeyDown(SDLK_e, KMOD_LALT);
  Text("e");
  KeyDown(SDLK_e, KMOD_LALT, true);  // held: repeats as a key, still no text
  Text("e");
  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_e;
  Push(up);
  KeyDown(SDLK_1, KMOD_LALT);
  Push(up);  // this one brought no text; the next text still counts
  Text("x");
  KeyDown(SDLK_2, KMOD_RALT);  // AltGr+2 is @ on Spanish and Catalan keyboards
  Text("@");
  KeyDown(SDLK_q, KMOD_MODE);
  Text("@");
  InputQueue q;
  DrainSdlEvents(q, view_);
  ExpectSame(Contents(q), {Key(0), Key(0), Key(0), Key('x'), Key('@'), Key('@')});
}

TEST(SdlKeys, KeysWithoutTextBecomeTheirBiosCodes) {
  const struct {
    SDL_Keycode key;
    uint16_t mod;
    int code;  // -1: not a keystroke of its own
  } cases[] = {
      {SDLK_RETURN, 0, 13},
      {SDLK_KP_ENTER, KMOD_NUM, 13},
      {SDLK_RETURN, KMOD_LSHIFT, 13},
      {SDLK_RETURN, KMOD_LCTRL, 10},
      {SDLK_BACKSPACE, 0, 8},
      {SDLK_BACKSPACE, KMOD_RCTRL, 127},
      {SDLK_ESCAPE, 0, 27},
      {SDLK_TAB, 0, 9},
      {SDLK_TAB, KMOD_LSHIFT, 0},
      {SDLK_a, KMOD_LCTRL, 1},
      {SDLK_z, KMOD_RCTRL, 26},
      {SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, 3},
      {SDLK_c, KMOD_LCTRL | KMOD_LALT, -1},
      {SDLK_UP, 0, 0},
      {SDLK_DOWN, 0, 0},
      {SDLK_LEFT, 0, 0},
      {SDLK_RIGHT, 0, 0},
      {SDLK_F1, 0, 0},
      {SDLK_F12, 0, 0},
      {SDLK_HOME, 0, 0},
      {SDLK_END, 0, 0},
      {SDLK_PAGEUP, 0, 0},
      {SDLK_PAGEDOWN, 0, 0},
      {SDLK_INSERT, 0, 0},
      {SDLK_DELETE, 0, 0},
      {SDLK_KP_8, 0, 0},  // keypad cursor keys with Num Lock off
      {SDLK_KP_0, 0, 0},
      {SDLK_KP_PERIOD, 0, 0},
      {SDLK_KP_8, KMOD_NUM, -1},  // with Num Lock on they type digits
      {SDLK_KP_5, 0, -1},
      {SDLK_a, 0, -1},
      {SDLK_a, KMOD_LSHIFT, -1},
      {SDLK_SPACE, 0, -1},
      {SDLK_1, KMOD_LCTRL, -1},
      {SDLK_LCTRL, KMOD_LCTRL, -1},
      {SDLK_F13, 0, -1},
  };
  for (const auto& c : cases) {
    platform::KeyAction k = platform::TranslateKeyDown(c.key, c.mod, false);
    if (c.code < 0) {
      EXPECT_EQ(k.meaning, KeyMeaning::kNothing) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    } else {
      EXPECT_EQ(k.meaning, KeyMeaning::kKeystroke) << SDL_GetKeyName(c.key) << " mod " << c.mod;
      EXPECT_EQ(k.code, c.code) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    }
  }
}

TEST(SdlKeys, TextBecomesCodePage437AndLeavesOutWhatItLacks) {
  const struct {
    const char* utf8;
    std::vector<uint8_t> codes;
  } cases[] = {
      {"a", {'a'}},
      {" ", {' '}},
      {"\xC3\xA9", {130}},                            // é
      {"\xC3\xB1\xC3\x91\xC3\x9F", {164, 165, 225}},  // ñ Ñ ß
      {"a\xE2\x82\xAC"
       "b",
       {'a', 'b'}},             // € is not in the code page
      {"\xE2\x96\x91", {176}},  // light shade
      {"\xFF"
       "c",
       {'c'}},       // malformed byte skipped
      {"\x7F", {}},  // a control code never comes as text
  };
  for (const auto& c : cases) {
    uint8_t codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
    const int n = platform::TextKeystrokes(c.utf8, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    EXPECT_EQ(std::vector<uint8_t>(codes, codes + n), c.codes) << c.utf8;
  }
}

}  // namespace
