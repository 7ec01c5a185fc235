/*
 * Builds each line piece by piece in a local string and returns it by value. Wording comes from
 * the linked edition through Text(), while the order of the pieces and the number widths are fixed
 * here for all editions. WriteStartUpMessage() joins nothing and passes its texts straight to the
 * console.
 */
#include "lang/composed_lines.h"

#include <cstdio>

#include "pc/services/console_output.h"
#include "records/game_settings.h"

namespace {

void Append(std::string& line, MessageId id) {
  // Appending a null pointer to a std::string is undefined, so an absent text must be skipped
  // here.
  if (const char* text = Text(id)) line += text;
}

// A number right-aligned in a field of the given width; a wider number keeps
// all its digits.
void AppendNumber(std::string& line, int value, int width) {
  // Room for a 32-bit int's 11 characters at most and the zero byte; a width above 15 would be cut
  // short.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%*d", width, value);
  line += digits;
}

std::string TextThenNumber(MessageId id, int value, int width) {
  std::string line;
  Append(line, id);
  AppendNumber(line, value, width);
  return line;
}

}  // namespace

std::string CreditLine() {
  std::string line;
  Append(line, MSG_CREDIT);
  Append(line, MSG_AUTHOR);
  return line;
}

std::string RecordLevelLine(int level) {
  std::string line;
  Append(line, MSG_FOR_LEVEL);
  line += LevelLetter(level);
  Append(line, MSG_FOR_LEVEL_END);
  return line;
}

std::string LevelLine(int level, int width, int height, int mines) {
  std::string line;
  Append(line, MSG_LEVEL_WORD);
  line += LevelLetter(level);
  line += " - ";
  AppendNumber(line, width, 2);
  line += " x ";
  AppendNumber(line, height, 2);
  line += ", ";
  AppendNumber(line, mines, 3);
  Append(line, MSG_LEVEL_MINES);
  return line;
}

std::string CurrentWidthLine(int width) {
  return TextThenNumber(MSG_CUR_WIDTH, width, 2);
}

std::string CurrentHeightLine(int height) {
  return TextThenNumber(MSG_CUR_HEIGHT, height, 2);
}

std::string MinesPrompt(int largestCount) {
  // A largest count of 667 is written as " 667" and the line then ends in " 667):".
  std::string line = TextThenNumber(MSG_ASK_MINES, largestCount, 4);
  line += "):";
  return line;
}

std::string BrightnessPrompt(ColourComponent component) {
  // Indexed by the ColourComponent value, so the order must match that enum: kBlue is 2 and picks
  // MSG_BLUE.
  constexpr MessageId kNames[] = {MSG_RED, MSG_GREEN, MSG_BLUE};
  std::string line;
  Append(line, MSG_INPUT);
  Append(line, kNames[static_cast<int>(component)]);
  Append(line, MSG_BRIGHTNESS);
  return line;
}

void WriteStartUpMessage(MessageId first, MessageId second) {
  WriteConsoleLine(Text(first));
  if (second != kMessageCount && Text(second) != nullptr) WriteConsoleLine(Text(second));
}
