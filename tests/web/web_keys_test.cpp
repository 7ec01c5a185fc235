// The page's keys give the codes the desktop window gives for the same keys.
#include "host/web/web_keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// One key press with the code expected for it. `typed` is the character the press produced, 0 when
// it produced none. The -1 in `code` must stay apart from 0, which several rows expect as a real
// keystroke.
struct KeyCase {
  const char* what;
  int key;
  int modifiers;
  char32_t typed;
  int code;  // -1: no keystroke
};

// Sends the key to a fresh queue, so the count PushWebKey returns must equal the events now
// queued. Only the first event's code comes back; a row expecting 0 says nothing about an event
// queued behind it.
int CodeOf(const KeyCase& c) {
  InputQueue q;
  const int pushed = PushWebKey(q, c.key, c.modifiers, c.typed);
  EXPECT_EQ(pushed, q.count) << c.what;
  // Has to come before Front, as a key that gives nothing leaves no event to look at.
  if (q.Empty()) return -1;
  EXPECT_EQ(q.Front().kind, InputKind::kKey) << c.what;
  return q.Front().code;
}

// Accented letters expect their code page 437 bytes, such as 0x82 for U+00E9, while the euro sign
// expects -1 because that page has none.
TEST(WebKeys, GiveTheDesktopWindowsCodes) {
  const KeyCase cases[] = {
      {"Enter", kWebKeyEnter, 0, 0, 13},
      {"keypad Enter", kWebKeyKeypadEnter, kWebNumLock, 0, 13},
      {"Ctrl+Enter", kWebKeyEnter, kWebCtrl, 0, 10},
      {"Backspace", kWebKeyBackspace, 0, 0, 8},
      {"Ctrl+Backspace", kWebKeyBackspace, kWebCtrl, 0, 127},
      {"Esc", kWebKeyEscape, 0, 0, 27},
      {"Tab", kWebKeyTab, 0, 0, 9},
      {"Shift+Tab", kWebKeyTab, kWebShift, 0, 0},
      {"Ctrl+A", kWebKeyLetterA, kWebCtrl, 'a', 1},
      {"Ctrl+Z", kWebKeyLetterA + 25, kWebCtrl, 'z', 26},
      {"arrow up", kWebKeyUp, 0, 0, 0},
      {"Delete", kWebKeyDelete, 0, 0, 0},
      {"F1", kWebKeyF1, 0, 0, 0},
      {"F12", kWebKeyF1 + 11, 0, 0, 0},
      {"keypad 4, Num Lock off", kWebKeyKeypad0 + 4, 0, 0, 0},
      {"keypad point, Num Lock off", kWebKeyKeypadPoint, 0, 0, 0},
      {"keypad 5, Num Lock off: nothing", kWebKeyKeypad0 + 5, 0, 0, -1},
      {"keypad 4, Num Lock on: its digit", kWebKeyKeypad0 + 4, kWebNumLock, '4', '4'},
      {"left Alt+X", kWebKeyLetterA + 23, kWebLeftAlt, 'x', 0},
      {"left Alt+7", kWebKeyDigit0 + 7, kWebLeftAlt, '7', 0},
      {"AltGr+E types the layout's character", kWebKeyLetterA + 4, kWebAltGr, U'\u20AC', -1},
      {"AltGr+Q types @", kWebKeyLetterA + 16, kWebAltGr, '@', '@'},
      {"Ctrl+AltGr+2 types its character, not Ctrl", kWebKeyDigit0 + 2, kWebCtrl | kWebAltGr, '@',
       '@'},
      {"a letter", kWebKeyLetterA, 0, 'a', 'a'},
      {"Shift+A", kWebKeyLetterA, kWebShift, 'A', 'A'},
      {"an accented letter from a dead key", kWebKeyOther, 0, U'\u00E9', 0x82},
      {"N with tilde", kWebKeyOther, kWebShift, U'\u00D1', 0xA5},
      {"a character the code page lacks", kWebKeyOther, 0, U'\u0153', -1},
      {"space", kWebKeyOther, 0, ' ', ' '},
      {"a control character as text", kWebKeyOther, 0, 7, -1},
      {"DEL as text", kWebKeyOther, 0, 127, -1},
      {"a key that types nothing", kWebKeyOther, 0, 0, -1},
  };
  // EXPECT_EQ carries on after a mismatch, so one run names every wrong row.
  for (const KeyCase& c : cases) EXPECT_EQ(CodeOf(c), c.code) << c.what;
}

TEST(WebKeys, AFullQueueTakesNoKey) {
  InputQueue q;
  InputEvent e;
  // Push itself fills the queue until it refuses; blank events will do, since only the count
  // matters here.
  while (q.Push(e)) {
  }
  EXPECT_EQ(PushWebKey(q, kWebKeyEnter, 0, 0), 0);
  EXPECT_EQ(q.count, kInputQueueCapacity);
}

}  // namespace
}  // namespace platform
