#include "shell/colour_editor.h"

#include <algorithm>
#include <string>

#include "bgi/graphics.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/input_waits.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "records/colour_table.h"
#include "screen/apply_colours.h"
#include "screen/image_files.h"
#include "shell/colours_changed.h"
#include "shell/line_entry.h"

bool ColoursChanged = false;

namespace {

constexpr int kEditorColour = 14;  // the editor's own texts and highlight bars
constexpr int kElementCount = 15;

// Element k is named by message MSG_ELEMENT_1 + k, whose first character is
// its key, and edits one palette entry. Its zone starts at its text and runs
// 20 rows down; the left column's zones end at x 200, the right column's have
// no right-hand end.
struct ColourElement {
  uint8_t entry;
  int16_t x, y;
};
constexpr ColourElement kElements[kElementCount] = {
    {0, 400, 125},  {1, 100, 125},  {2, 100, 145},  {3, 100, 165},  {4, 100, 185},
    {5, 100, 205},  {6, 100, 225},  {7, 400, 145},  {8, 400, 165},  {9, 100, 245},
    {10, 100, 265}, {11, 400, 185}, {12, 400, 205}, {13, 400, 225}, {15, 400, 245},
};
constexpr int kLeftColumnX = 100, kLeftColumnEndX = 200;
constexpr int kZoneRows = 20;
constexpr int kBarMargin = 5;
constexpr int kBarHeight = 20;

constexpr int kTileX = 313, kTileFirstY = 90, kTileGap = 16;

constexpr uint8_t kEsc = 27, kEnter = 13, kSpace = 32;
constexpr uint8_t kRightButtonAlone = 2;

// The three brightness prompts, their value boxes and the typed values.
constexpr int kPromptY[3] = {360, 390, 420};
constexpr int kValueBoxWidth = 30;
constexpr int kValueBoxTop = 4, kValueBoxBottom = 18;
constexpr int kBelowText = 4;  // a text's box reaches this far below its height
constexpr uint8_t kValueCapacity = 2;
constexpr int kValueWidthLimit = 100;
constexpr uint8_t kBrightest = 63;
// A background this bright in every component would hide the white texts.
constexpr uint8_t kNearWhite = 60;

struct Box {
  int x1, y1, x2, y2;
};

Box Union(const Box& a, const Box& b) {
  return Box{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2),
             std::max(a.y2, b.y2)};
}

void FillBox(const Box& b) {
  graphics::Bar(b.x1, b.y1, b.x2, b.y2);
}

// The box of a text drawn at (x, y): its width and height and the rows below
// where descenders reach.
Box TextBox(int x, int y, int width) {
  return Box{x, y, x + width, y + graphics::TextHeight("0") + kBelowText};
}

// Where a prompt's value is typed: from the end of the prompt, 30 pixels wide,
// rows y + 4 to y + 18, and never less than the typed text's own box, so that
// a refused value is wiped whatever the font's ascent.
Box ValueBox(int promptEndX, int y) {
  const Box fixed{promptEndX, y + kValueBoxTop, promptEndX + kValueBoxWidth, y + kValueBoxBottom};
  return Union(fixed, TextBox(promptEndX, y, kValueBoxWidth));
}

std::string PromptOf(int component) {
  const ColourComponent components[3] = {ColourComponent::kRed, ColourComponent::kGreen,
                                         ColourComponent::kBlue};
  return BrightnessPrompt(components[component]);
}

// After the third value: the edition's prompt area, and everything the three
// prompts and values covered, should the font reach beyond it.
Box ClearedPromptArea() {
  const int16_t* area = Profile().clearedPromptArea;
  Box cleared{area[0], area[1], area[2], area[3]};
  const int x = Profile().brightnessPromptX;
  for (int i = 0; i < 3; ++i) {
    const int promptEnd = x + graphics::TextWidth(PromptOf(i));
    cleared = Union(
        cleared, Union(TextBox(x, kPromptY[i], promptEnd - x), ValueBox(promptEnd, kPromptY[i])));
  }
  return cleared;
}

const char* ElementName(int k) {
  return Text(static_cast<MessageId>(MSG_ELEMENT_1 + k));
}

bool SameColour(const ColourEntry& a, const ColourEntry& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

void DrawEditorScreen() {
  graphics::SetGraphMode(graphics::kVgaHi);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  ApplyColourTable();
  for (int i = 1; i <= 14; ++i) {
    graphics::PutImage(kTileX, kTileFirstY + kTileGap * i, TileImages[i], graphics::kCopyPut);
  }
  const EditionProfile& profile = Profile();
  graphics::SetColor(kEditorColour);
  DrawPlaced(profile.colourTitle, Text(MSG_COLOUR_TITLE));
  DrawPlaced(profile.colourHint, Text(MSG_COLOUR_HINT));
  DrawPlaced(profile.colourBack, Text(MSG_COLOUR_BACK));
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  DrawColourElements();
  MouseShow();
}

int ElementForKey(uint8_t key) {
  key = UpperCaseKey(key);
  for (int k = 0; key != 0 && k < kElementCount; ++k) {
    if (static_cast<uint8_t>(ElementName(k)[0]) == key) return kElements[k].entry;
  }
  return -1;
}

// Asks for one component until it is a number from 0 to 63. Each attempt
// clears the value box and draws the prompt again.
uint8_t AskComponent(int component) {
  const std::string prompt = PromptOf(component);
  const int x = Profile().brightnessPromptX;
  const int y = kPromptY[component];
  const Box valueBox = ValueBox(x + graphics::TextWidth(prompt), y);
  for (;;) {
    FillBox(valueBox);
    graphics::MoveTo(x, y);
    graphics::OutText(prompt);
    uint8_t text[kValueCapacity + 1];
    LineEntry(text, kValueCapacity, kValueWidthLimit, kValueCapacity);
    uint16_t value = 0;
    if (ConvertNumber(LineText(text), value) && value <= kBrightest) {
      return static_cast<uint8_t>(value);
    }
    // Two wide letters reach beyond the value box: wipe all that was typed.
    FillBox(TextBox(valueBox.x1, y, graphics::TextWidth(LineText(text))));
  }
}

bool NearWhite(const ColourEntry& c) {
  return c.red >= kNearWhite && c.green >= kNearWhite && c.blue >= kNearWhite;
}

}  // namespace

int ColourElementAt(int x, int y) {
  for (const ColourElement& e : kElements) {
    const bool leftColumn = e.x == kLeftColumnX;
    const bool inX = leftColumn ? x >= kLeftColumnX && x <= kLeftColumnEndX : x >= e.x;
    if (inX && y >= e.y && y < e.y + kZoneRows) return e.entry;
  }
  return -1;
}

void DrawColourElements() {
  for (int k = 0; k < kElementCount; ++k) {
    const ColourElement& e = kElements[k];
    graphics::SetColor(e.entry);
    if (SameColour(ColourTable[e.entry], ColourTable[0])) {
      graphics::SetFillStyle(graphics::kSolidFill, kEditorColour);
    } else {
      graphics::SetFillStyle(graphics::kEmptyFill, 0);
    }
    const char* name = ElementName(k);
    graphics::Bar(e.x - kBarMargin, e.y, e.x + graphics::TextWidth(name) + kBarMargin,
                  e.y + kBarHeight);
    graphics::OutTextXY(e.x, e.y, name);
  }
}

void EditColourEntry(uint8_t entry) {
  ColoursChanged = true;
  MouseHide();
  graphics::SetFillStyle(graphics::kEmptyFill, 0);
  graphics::SetColor(kEditorColour);
  ColourEntry& colour = ColourTable[entry];
  // The table takes each component as soon as it is typed; the screen shows
  // the new colour only once all three are in.
  colour.red = AskComponent(0);
  colour.green = AskComponent(1);
  colour.blue = AskComponent(2);
  FillBox(ClearedPromptArea());
  if (NearWhite(ColourTable[0])) ColourTable[0] = ColourEntry{0, 0, 0};
  graphics::SetRGBPalette(entry, colour.red, colour.green, colour.blue);
  DrawColourElements();
  MouseShow();
}

void ColourEditor() {
  DrawEditorScreen();
  for (;;) {
    const auto [keyWaiting, buttons] = WaitForKeyOrButtons();
    if (keyWaiting) {
      const uint8_t key = ReadKeyChar();
      if (key == kEsc || key == kEnter || key == kSpace) return;
      const int entry = ElementForKey(key);
      if (entry >= 0) EditColourEntry(static_cast<uint8_t>(entry));
    } else if (buttons == kRightButtonAlone) {
      WaitForButtonsUp();
      return;
    } else {
      int16_t x = 0, y = 0;
      MouseRead(x, y);
      const int entry = ColourElementAt(x, y);
      if (entry >= 0) EditColourEntry(static_cast<uint8_t>(entry));
    }
  }
}
