/*
 * Lets the player pick a level or a custom board and writes the choice into GameSettings.
 * LevelScreen draws the list, then repeats NextLevelChoice until a key or click yields something
 * other than 0. A level is copied from LevelTable, while the custom line leads to
 * CustomBoardEntry, which asks for its numbers through NumberField. Keys and clicks are both
 * turned into the same choice numbers, counted from 1.
 */
#include "shell/level_screen.h"

#include <iterator>

#include "bgi/graphics.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/input_waits.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "records/game_settings.h"
#include "shell/line_entry.h"

namespace {

constexpr int kLevelLineGap = 15;
constexpr int kBandLeft = 160;
constexpr int kBandRight = 480;
// The inclusive y bands of levels A to J and of the custom line, touching
// from 20 to 188.
constexpr int kBandTop[] = {20, 38, 53, 68, 82, 98, 113, 128, 143, 158, 174};
constexpr int kBandBottom[] = {37, 52, 67, 81, 97, 112, 127, 142, 157, 173, 188};
constexpr int kBandCount = kCustomBoardChoice;  // the levels, then the custom line
// LevelChoiceAt walks both tables with one index, so each needs exactly one band per choice.
static_assert(std::size(kBandTop) == kBandCount && std::size(kBandBottom) == kBandCount);

constexpr int kPromptX = 50;

void DrawLevelScreen() {
  const EditionProfile& profile = Profile();
  graphics::ClearDevice();
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  graphics::SetFillStyle(graphics::kEmptyFill, 0);  // later bars cover with the background
  MouseHide();
  DrawPlaced(profile.levelPrompt, Text(MSG_LEVEL_PROMPT));
  // A copy of the edition's placement, moved down 15 pixels after each level so that the profile
  // itself stays unchanged.
  Placement line = profile.levelLines;
  for (int level = 1; level <= kLevelCount; ++level) {
    const LevelRow& row = LevelTable[level - 1];
    DrawPlaced(line, LevelLine(level, row.width, row.height, row.mines).c_str());
    line.y = static_cast<int16_t>(line.y + kLevelLineGap);
  }
  DrawPlaced(profile.levelCustom, Text(MSG_LEVEL_CUSTOM));
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  MouseShow();
}

// The choice of a key: 1-10 for a to j in either case, the custom board for
// p, 0 for every other key.
int LevelChoiceForKey(uint8_t key) {
  key = UpperCaseKey(key);
  // For example 'c' becomes 'C', two letters after the first level's 'A', and so gives 3.
  if (key >= LevelLetter(1) && key <= LevelLetter(kLevelCount)) return key - LevelLetter(1) + 1;
  if (key == 'P') return kCustomBoardChoice;
  return 0;
}

// One key or one click, taken once every button is up again.
int NextLevelChoice() {
  // Which input ended the wait is noted before the buttons are released. A key stays queued
  // meanwhile and is read afterwards; for a click the pointer is read after the release, so that
  // position decides.
  const bool keyWaiting = WaitForKeyOrButtons().keyWaiting;
  WaitForButtonsUp();
  if (keyWaiting) return LevelChoiceForKey(ReadKeyChar());
  int16_t x = 0, y = 0;
  MouseRead(x, y);
  return LevelChoiceAt(x, y);
}

void ChooseLevel(int level) {
  const LevelRow& row = LevelTable[level - 1];
  GameSettings.width = row.width;
  GameSettings.height = row.height;
  GameSettings.level = static_cast<uint8_t>(level);
  GameSettings.mines = row.mines;
  GameSettings.ranked = 1;
}

}  // namespace

int LevelChoiceAt(int x, int y) {
  if (x < kBandLeft || x > kBandRight) return 0;
  for (int i = 0; i < kBandCount; ++i) {
    // With x in range, y 60 lies in the third band, 53 to 67, and returns 3, level C.
    if (y >= kBandTop[i] && y <= kBandBottom[i]) return i + 1;
  }
  return 0;
}

void LevelScreen() {
  DrawLevelScreen();
  int choice = 0;
  while (choice == 0) choice = NextLevelChoice();
  if (choice == kCustomBoardChoice) {
    // Level and ranked are set here because CustomBoardEntry stores only the width, height and
    // mines.
    GameSettings.level = 0;
    GameSettings.ranked = 0;
    CustomBoardEntry();
  } else {
    ChooseLevel(choice);
  }
}

void CustomBoardEntry() {
  const EditionProfile& profile = Profile();
  graphics::ClearDevice();
  MouseHide();
  graphics::OutTextXY(kPromptX, 25, CurrentWidthLine(GameSettings.width).c_str());
  graphics::OutTextXY(kPromptX, 40, Text(MSG_ASK_WIDTH));
  const BoardLimits& limits = kBoardLimits;
  const uint16_t width =
      NumberField(profile.widthFieldX, 40, limits.fewestSide, limits.mostColumns, 2);
  graphics::OutTextXY(kPromptX, 75, CurrentHeightLine(GameSettings.height).c_str());
  graphics::OutTextXY(kPromptX, 90, Text(MSG_ASK_HEIGHT));
  const uint16_t height =
      NumberField(profile.heightFieldX, 90, limits.fewestSide, limits.mostRows, 2);
  // The mine limit depends on both sides, so it can be worked out only after they are entered: 10
  // by 10 allows 98.
  const uint16_t mostMines = static_cast<uint16_t>(MostMinesOn(width, height));
  graphics::OutTextXY(kPromptX, 130, MinesPrompt(mostMines).c_str());
  GameSettings.mines = NumberField(profile.minesFieldX, 130, limits.fewestMines, mostMines, 4);
  // The limits on the sides, 39 columns and 27 rows, fit in a byte, so narrowing loses nothing.
  GameSettings.width = static_cast<uint8_t>(width);
  GameSettings.height = static_cast<uint8_t>(height);
  MouseShow();
}
