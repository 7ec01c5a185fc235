#include "shell/title_menu.h"

#include "bgi/graphics.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/console_output.h"
#include "pc/services/input_waits.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "pc/services/terminal.h"
#include "pc/services/timing.h"

namespace {

constexpr int kTitleTop = 35;
constexpr int kFirstSlideX = -40;
constexpr int kSlideStep = 10;
constexpr int kTitleOutline = 15;
constexpr int kScrollLines = 7;
constexpr int kMenuX = 100;
constexpr int kMenuFirstY = 95;
constexpr int kMenuLineGap = 18;

// The inclusive y bands of the five menu lines, touching from 99 to 190.
constexpr int kBandTop[5] = {99, 117, 136, 152, 171};
constexpr int kBandBottom[5] = {116, 135, 151, 170, 190};

void PrepareTitleScreen() {
  for (int button = 0; button < 3; ++button) MouseReleases(button);
  graphics::SetGraphMode(graphics::kVgaLo);
  graphics::SetPalette(7, 62);
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
  graphics::SetUserCharSize(5, 2, 3, 2);
}

// A key or a completed click skips the sliding of the letters still to come.
bool PlayerWantsToSkip() {
  if (KeyWaiting()) return true;
  // Middle, right, then left, in turn: each reading looks at the mouse anew
  // and clears its count, and a sum of the three calls would leave their
  // order to the compiler.
  int releases = MouseReleases(2);
  releases += MouseReleases(1);
  releases += MouseReleases(0);
  return releases != 0;
}

void DrawTitleLetter(char letter, int restX, bool slide) {
  const char text[2] = {letter, '\0'};
  if (slide) {
    graphics::SetWriteMode(graphics::kXorPut);
    for (int k = kFirstSlideX / kSlideStep; k <= restX / kSlideStep; ++k) {
      graphics::OutTextXY(kSlideStep * k, kTitleTop, text);
      WaitRetrace();
      graphics::OutTextXY(kSlideStep * k, kTitleTop, text);
    }
    graphics::SetWriteMode(graphics::kCopyPut);
  }
  graphics::OutTextXY(restX, kTitleTop, text);
}

void DrawTitleWord() {
  const EditionProfile& profile = Profile();
  const char* word = Text(TITLE_WORD);
  bool slide = true;
  for (int i = 0; i < profile.titleLetterCount && word[i] != '\0'; ++i) {
    if (slide && PlayerWantsToSkip()) slide = false;
    const TitleLetter& letter = profile.titleLetters[i];
    graphics::SetFillStyle(graphics::kSolidFill, i + 1);
    DrawTitleLetter(word[i], letter.restX, slide);
    for (int s = 0; s < letter.seedCount; ++s) {
      graphics::FloodFill(letter.seedX[s], letter.seedY[s], kTitleOutline);
    }
  }
  DropWaitingKeys();
}

// Each line end on the bottom text row scrolls the whole picture up 8 pixels.
void ScrollTitleUp() {
  SetCursorPosition(0, 24);
  for (int line = 0; line < kScrollLines; ++line) {
    WriteConsole("\r\n");
    WaitTick();
  }
}

void DrawMenuLines() {
  const EditionProfile& profile = Profile();
  graphics::SetColor(15);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  DrawPlaced(profile.credit, CreditLine().c_str());
  DrawPlaced(profile.date, Text(MSG_DATE));
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  graphics::SetBkColor(1);
  const MessageId lines[5] = {MSG_MENU_PLAY, MSG_MENU_LEVEL, MSG_MENU_COLOURS, MSG_MENU_RECORDS,
                              MSG_MENU_EXIT};
  for (int i = 0; i < 5; ++i) {
    graphics::OutTextXY(kMenuX, kMenuFirstY + kMenuLineGap * i, Text(lines[i]));
  }
}

uint8_t MenuChoiceForKey(uint8_t key) {
  if (key == 0) return 0;  // an extended key
  if (key == 13 || key == 32) return kMenuPlay;
  if (key == 27) return kMenuExit;
  const EditionProfile& profile = Profile();
  for (int i = 0; i < 5; ++i) {
    if (UpperCaseKey(key) == profile.menuHotkeys[i]) return static_cast<uint8_t>(i + 1);
  }
  return 0;
}

// The menu line under a pointer position, or 0.
uint8_t MenuChoiceAt(int x, int y) {
  if (x < kMenuX || x >= Profile().menuBandEndX) return 0;
  for (int i = 0; i < 5; ++i) {
    if (y >= kBandTop[i] && y <= kBandBottom[i]) return static_cast<uint8_t>(i + 1);
  }
  return 0;
}

MenuChoice WaitForMenuChoice() {
  MouseShow();
  uint8_t choice = 0;
  while (choice == 0) {
    WaitForKeyOrButtons();
    if (KeyWaiting()) {  // looks again: a key that comes with the click wins
      choice = MenuChoiceForKey(ReadKeyChar());
    } else {
      int16_t x = 0, y = 0;
      MouseRead(x, y);
      choice = MenuChoiceAt(x, y);
    }
  }
  WaitForButtonsUp();
  return static_cast<MenuChoice>(choice);
}

}  // namespace

MenuChoice TitleAndMenu() {
  PrepareTitleScreen();
  DrawTitleWord();
  ScrollTitleUp();
  DrawMenuLines();
  return WaitForMenuChoice();
}
