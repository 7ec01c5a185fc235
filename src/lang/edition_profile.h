// What differs between the five editions besides their texts.
#pragma once

#include <cstdint>

#include "lang/message_id.h"

enum class Align : uint8_t { kLeft, kCentre, kRight };

// Where a text stands: left means its top-left corner is at (x, y), centred
// means centred on x with its top at y, right means it ends at x.
struct Placement {
  Align align;
  int16_t x;
  int16_t y;
};

struct TitleLetter {
  int16_t restX;      // left edge where the letter comes to rest
  uint8_t seedCount;  // 1, or 2 for a letter with a separate closed part
  int16_t seedX[2];
  int16_t seedY[2];
};

struct EditionProfile {
  const char* code;  // "en", "es", "de", "fr", "ca"
  uint8_t yesUpper, yesLower;
  uint8_t menuHotkeys[5];  // upper case, for menu choices 1-5
  int16_t menuBandEndX;    // the click band runs from x 100 up to, not including, this
  Placement leave[4];      // MSG_LEAVE_1..4
  Placement congrats, beaten, levelLine, askName;  // new-record box
  Placement restoreColours, saveColours;           // colour questions
  Placement credit, date;                          // title screen
  Placement levelPrompt;
  Placement levelLines;  // y of level A; the others 15 apart
  Placement levelCustom;
  int16_t widthFieldX, heightFieldX, minesFieldX;  // custom board entry fields
  Placement recordsTitle;
  Placement colourTitle, colourHint, colourBack;
  int16_t brightnessPromptX;     // x of the three brightness prompts (y 360, 390, 420)
  int16_t clearedPromptArea[4];  // x1, y1, x2, y2 cleared after the three prompts
  uint8_t titleLetterCount;
  TitleLetter titleLetters[11];
};

// The built edition's profile.
const EditionProfile& Profile();

// Draws a text at its placement (centred and right set the justification and
// put left and top back afterwards). Absent texts draw nothing.
void DrawPlaced(const Placement& where, const char* cp437Text);
