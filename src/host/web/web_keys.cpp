#include "host/web/web_keys.h"

#include "pc/cp437.h"

namespace platform {
namespace {

bool IsExtendedKey(int key, int modifiers) {
  if (key >= kWebKeyUp && key < kWebKeyKeypad0) return true;  // cursor block and F1-F12
  // With Num Lock off the keypad's digits and point are cursor keys (the 5
  // excepted); with it on they type their characters.
  const bool keypad = key >= kWebKeyKeypad0 && key <= kWebKeyKeypadPoint;
  return keypad && !(modifiers & kWebNumLock) && key != kWebKeyKeypad0 + 5;
}

// Left Alt with a letter or a digit is an extended key, as a BIOS gives it;
// the right Alt (AltGr) still types the characters of its layout.
bool IsLeftAltChord(int key, int modifiers) {
  if (!(modifiers & kWebLeftAlt) || (modifiers & (kWebAltGr | kWebCtrl))) return false;
  return key >= kWebKeyLetterA && key < kWebKeyDigit0 + 10;
}

// The code of the key itself, or -1 when the key means its typed character.
int KeyCode(int key, int modifiers) {
  const bool ctrl = (modifiers & kWebCtrl) != 0 && !(modifiers & (kWebAltGr | kWebLeftAlt));
  switch (key) {
    case kWebKeyEnter:
    case kWebKeyKeypadEnter:
      return ctrl ? 10 : 13;
    case kWebKeyBackspace:
      return ctrl ? 127 : 8;
    case kWebKeyEscape:
      return 27;
    case kWebKeyTab:
      return (modifiers & kWebShift) ? 0 : 9;
    default:
      break;
  }
  if (ctrl && key >= kWebKeyLetterA && key < kWebKeyLetterA + 26) return key - kWebKeyLetterA + 1;
  if (IsLeftAltChord(key, modifiers) || IsExtendedKey(key, modifiers)) return 0;
  return -1;
}

}  // namespace

int PushWebKey(InputQueue& queue, int key, int modifiers, char32_t typed) {
  int code = KeyCode(key, modifiers);
  if (code < 0) {
    code = typed == 0 ? -1 : UnicodeToCp437(typed);
    // Control codes come only from their keys, never from text.
    if (code < 32 || code == 127) return 0;
  }
  InputEvent e;
  e.kind = InputKind::kKey;
  e.code = static_cast<uint8_t>(code);
  return queue.Push(e) ? 1 : 0;
}

}  // namespace platform
