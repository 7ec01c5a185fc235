/*
 * Shows the table of best times and holds it on screen until a key or click. BestTimesScreen draws
 * the headings, reads the table, draws one row per level and then waits. The row drawing sets only
 * its colour and relies on the text size and left-top justification that the headings leave set.
 */
#include "shell/best_times_screen.h"

#include <cstdio>

#include "bgi/graphics.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/input_waits.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "records/game_settings.h"
#include "store/saved_files.h"

namespace {

constexpr int kTitleColour = 11;
constexpr int kRowColour = 15;
constexpr int kNameColumnX = 98, kTimeColumnX = 502;
constexpr int kHeadNameX = 98, kHeadTimeX = 492, kHeadY = 20;
constexpr int kFirstRowY = 40, kRowGap = 15;

void DrawHeadings() {
  graphics::SetColor(kTitleColour);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  DrawPlaced(Profile().recordsTitle, Text(MSG_RECORDS_TITLE));
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  graphics::OutTextXY(kHeadNameX, kHeadY, Text(MSG_RECORDS_HEAD_NAME));
  graphics::OutTextXY(kHeadTimeX, kHeadY, Text(MSG_RECORDS_HEAD_TIME));
}

// Names are shown whole here, even where a long one runs into the times.
void DrawRows(const RecordTable& table) {
  graphics::SetColor(kRowColour);
  for (int i = 0; i < kLevelCount; ++i) {
    // Rows step down by 15 pixels: entry 0 is at y 40, entry 9 at 175.
    const int y = kFirstRowY + kRowGap * i;
    graphics::OutTextXY(kNameColumnX, y, RowLabel(i) + ShownName(table.entries[i]));
    graphics::OutTextXY(kTimeColumnX, y, RowTime(table.entries[i]));
  }
}

void WaitForKeyOrClick() {
  WaitForKeyOrButtons();
  // The wait leaves the key queued, so without this the next reader of keys would take it as its
  // own input.
  DropWaitingKeys();
  WaitForButtonsUp();
}

}  // namespace

std::string ShownName(const BestTime& entry) {
  // ComplementName changes the name in place, so it works on a copy and the caller's entry stays
  // in stored form.
  BestTime copy = entry;
  ComplementName(copy.name);
  return std::string(reinterpret_cast<const char*>(copy.name + 1), copy.name[0]);
}

std::string RowLabel(int entry) {
  return std::string(1, LevelLetter(entry + 1)) + ": ";
}

std::string RowTime(const BestTime& entry) {
  char text[8];
  std::snprintf(text, sizeof text, "%4u", static_cast<unsigned>(entry.time));
  return text;
}

void BestTimesScreen() {
  graphics::ClearDevice();
  MouseHide();
  DrawHeadings();
  RecordTable table;
  ReadBestTimesForDisplay(table);
  DrawRows(table);
  MouseShow();
  WaitForKeyOrClick();
}
