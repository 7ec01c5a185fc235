/*
 * Turns SDL's queued events into the game's input queue. The drain loop peeks at an event, works
 * out the most entries it can need, and removes it only when they fit; the event is then
 * translated and pushed. Keys go two ways: control, extended and Alt keys are queued from the key
 * press, printable characters from the text event that follows. The view carries the window size
 * and the flag that drops a chord's text from one drain to the next, while redraws, fullscreen
 * toggles and pointer state go back in the result for the caller to apply.
 */
#include "host/sdl/sdl_input.h"

#include <string_view>

#include "pc/cp437.h"

namespace platform {
namespace {

bool IsExtendedKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_INSERT:
    case SDLK_DELETE:
      return true;
    default:
      return key >= SDLK_F1 && key <= SDLK_F12;
  }
}

// With Num Lock off the keypad's digits and point are cursor keys; with it on
// they type their characters, which arrive as text.
bool IsKeypadNavigation(SDL_Keycode key, uint16_t modifiers) {
  // Keypad 5 is absent from the list below, so with Num Lock off it gives no keystroke here.
  if (modifiers & KMOD_NUM) return false;
  switch (key) {
    case SDLK_KP_0:
    case SDLK_KP_1:
    case SDLK_KP_2:
    case SDLK_KP_3:
    case SDLK_KP_4:
    case SDLK_KP_6:
    case SDLK_KP_7:
    case SDLK_KP_8:
    case SDLK_KP_9:
    case SDLK_KP_PERIOD:
      return true;
    default:
      return false;
  }
}

// Left Alt with a letter or a digit is an extended key, as a BIOS gives it;
// the right Alt (AltGr) still types the characters of its layout.
bool IsLeftAltChord(SDL_Keycode key, uint16_t modifiers) {
  // Ctrl with Alt is refused here and by the Ctrl+letter case of TranslateKeyDown, so such a press
  // queues nothing itself and any text it produces still types.
  if (!(modifiers & KMOD_LALT) || (modifiers & (KMOD_RALT | KMOD_MODE | KMOD_CTRL))) return false;
  return (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9);
}

KeyAction Keystroke(uint8_t code) {
  return KeyAction{KeyMeaning::kKeystroke, code};
}

// The right button is 1 and the middle 2, unlike SDL's own order; -1 marks a button the game does
// not get.
int ButtonNumber(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

int FreeSlots(const InputQueue& q) {
  return kInputQueueCapacity - q.count;
}

bool TypesKeystroke(const KeyAction& k) {
  return k.meaning == KeyMeaning::kKeystroke || k.meaning == KeyMeaning::kKeystrokeInsteadOfText;
}

// How many queue entries an SDL event becomes.
int EntriesFor(const SDL_Event& e) {
  // Must never be lower than what Take pushes for the same event, or the free-slot test in
  // DrainSdlEvents no longer protects the queue.
  switch (e.type) {
    case SDL_MOUSEMOTION:
    case SDL_QUIT:
      return 1;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Each button event also reports its position: a move plus the button, or the move alone for
      // an unnumbered button.
      return ButtonNumber(e.button.button) < 0 ? 1 : 2;
    case SDL_KEYDOWN:
      return TypesKeystroke(TranslateKeyDown(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0))
                 ? 1
                 : 0;
    case SDL_TEXTINPUT: {
      uint8_t codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
      // Text that Take will drop is counted too; that can only overestimate.
      return TextKeystrokes(e.text.text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    }
    default:
      return 0;
  }
}

void PushMove(InputQueue& q, WindowView& view, int x, int y, DrainResult& result) {
  const PictureRect picture = PictureRectIn(view.width, view.height);
  const PicturePoint p = WindowToPicture(picture, x, y);
  // The right and bottom edges are exclusive: a picture 640 wide at x = 80 covers 80 to 719. The
  // last move of a drain decides.
  result.pointerOverPicture = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                              y < picture.y + picture.height;
  QueuePointerMove(q, view, p);
}

void PushButton(InputQueue& q, const SDL_MouseButtonEvent& b, WindowView& view,
                DrainResult& result) {
  // The move goes first, so that the button acts where it was pressed.
  PushMove(q, view, b.x, b.y, result);
  const int button = ButtonNumber(b.button);
  if (button < 0) return;
  InputEvent e;
  e.kind = b.type == SDL_MOUSEBUTTONDOWN ? InputKind::kButtonDown : InputKind::kButtonUp;
  e.button = static_cast<uint8_t>(button);
  // Widened before multiplying, since 32 bits would overflow after about 4.29 seconds.
  e.stampNanos = static_cast<uint64_t>(b.timestamp) * 1000000ull;  // SDL stamps milliseconds
  q.Push(e);
}

void PushKey(InputQueue& q, uint8_t code) {
  InputEvent e;
  e.kind = InputKind::kKey;
  e.code = code;
  q.Push(e);
}

void TakeWindowEvent(const SDL_WindowEvent& w, WindowView& view, DrainResult& result) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Updated at once, so later pointer events in the same drain are mapped with the new size.
      view.width = w.data1;
      view.height = w.data2;
      result.showAgain = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      result.showAgain = true;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      result.hidden = true;
      break;
    default:
      break;
  }
}

void Take(const SDL_Event& e, InputQueue& q, WindowView& view, DrainResult& result) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      PushMove(q, view, e.motion.x, e.motion.y, result);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      PushButton(q, e.button, view, result);
      break;
    case SDL_KEYDOWN: {
      KeyAction k = TranslateKeyDown(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0);
      // SDL sends a key's text after the key itself and before its release.
      view.dropNextText = k.meaning == KeyMeaning::kKeystrokeInsteadOfText;
      if (TypesKeystroke(k)) PushKey(q, k.code);
      if (k.meaning == KeyMeaning::kToggleFullscreen) ++result.fullscreenToggles;
      break;
    }
    case SDL_KEYUP:
      // A chord that produced no text must not swallow the text of the next key.
      view.dropNextText = false;
      break;
    case SDL_TEXTINPUT: {
      if (view.dropNextText) {
        view.dropNextText = false;
        break;
      }
      uint8_t codes[SDL_TEXTINPUTEVENT_TEXT_SIZE];
      const int n = TextKeystrokes(e.text.text, codes, SDL_TEXTINPUTEVENT_TEXT_SIZE);
      for (int i = 0; i < n; ++i) PushKey(q, codes[i]);
      break;
    }
    case SDL_WINDOWEVENT:
      TakeWindowEvent(e.window, view, result);
      break;
    case SDL_QUIT: {
      InputEvent quit;
      quit.kind = InputKind::kQuit;
      q.Push(quit);
      break;
    }
    default:
      break;
  }
}

}  // namespace

KeyAction TranslateKeyDown(SDL_Keycode key, uint16_t modifiers, bool repeat) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    if (modifiers & KMOD_ALT) {
      // A held Alt+Enter toggles once; its repeats do nothing.
      return KeyAction{repeat ? KeyMeaning::kNothing : KeyMeaning::kToggleFullscreen, 0};
    }
    return Keystroke(ctrl ? 10 : 13);
  }
  if (key == SDLK_BACKSPACE) return Keystroke(ctrl ? 127 : 8);
  if (key == SDLK_ESCAPE) return Keystroke(27);
  if (key == SDLK_TAB) return Keystroke((modifiers & KMOD_SHIFT) ? 0 : 9);
  if (ctrl && !(modifiers & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z) {
    // Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26.
    return Keystroke(static_cast<uint8_t>(key - SDLK_a + 1));
  }
  if (IsLeftAltChord(key, modifiers)) return KeyAction{KeyMeaning::kKeystrokeInsteadOfText, 0};
  if (IsExtendedKey(key) || IsKeypadNavigation(key, modifiers)) return Keystroke(0);
  // Plain printable keys end here and are queued from their text event instead.
  return KeyAction{};
}

int TextKeystrokes(const char* utf8, uint8_t* codes, int capacity) {
  const std::string_view text(utf8);
  int n = 0;
  size_t pos = 0;
  while (pos < text.size() && n < capacity) {
    const int code = NextCp437Byte(text, pos);
    // Control codes come only from their keys, never from text.
    if (code >= 32 && code != 127) codes[n++] = static_cast<uint8_t>(code);
  }
  return n;
}

DrainResult DrainSdlEvents(InputQueue& queue, WindowView& view) {
  DrainResult result;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    // An event that does not fit stays in SDL's queue for the next drain, and so does everything
    // behind it, which keeps the order. With one slot free, a left press needs two and waits.
    if (EntriesFor(e) > FreeSlots(queue)) break;
    if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) break;
    Take(e, queue, view, result);
    // Counts events that queued nothing as well, such as a key release.
    ++result.taken;
  }
  return result;
}

}  // namespace platform
