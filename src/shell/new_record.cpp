#include "shell/new_record.h"

#include <iterator>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "game/clock.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"
#include "shell/best_times_screen.h"
#include "shell/line_entry.h"
#include "store/saved_files.h"

namespace {

// The box and the screen area it covers and gives back.
constexpr int kSavedLeft = 97, kSavedTop = 95, kSavedRight = 543, kSavedBottom = 385;
constexpr int kBoxLeft = 98, kBoxTop = 96, kBoxRight = 542, kBoxBottom = 384;
constexpr int kBoxOutline = 13;
constexpr int kBannerX = 285, kBannerY = 110;

// The player's name: typed at (130, 330), at most 48 characters in 390 pixels.
constexpr int kNameX = 130, kNameY = 330;
constexpr int kNameWidthLimit = 390;

// The table shown once the name is in.
constexpr int kTableHeadX = 120, kTableHeadY = 108;
constexpr int kNameColumnX = 120, kTimeColumnX = 480;
constexpr int kShownNameWidth = 310;
constexpr int kRowY[] = {140, 162, 184, 207, 228, 250, 272, 294, 316, 338};
static_assert(std::size(kRowY) == kLevelCount);

void DrawCongratulations(int level) {
  const EditionProfile& profile = Profile();
  graphics::SetColor(kBoxOutline);
  graphics::Bar3D(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 0, false);
  graphics::PutImage(kBannerX, kBannerY, BannerImage, graphics::kCopyPut);
  DrawPlaced(profile.congrats, Text(MSG_CONGRATS));
  DrawPlaced(profile.beaten, Text(MSG_BEATEN));
  DrawPlaced(profile.levelLine, RecordLevelLine(level).c_str());
  DrawPlaced(profile.askName, Text(MSG_ASK_NAME));
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
}

// The names are cut for the box only; the file keeps them whole.
void DrawRecordTable(const RecordTable& table) {
  graphics::Bar(130, 110, 536, 352);  // the inside of the box, keeping its outline
  graphics::OutTextXY(kTableHeadX, kTableHeadY, Text(MSG_NEWREC_HEAD));
  for (int i = 0; i < kLevelCount; ++i) {
    std::string name = ShownName(table.entries[i]);
    while (graphics::TextWidth(name) > kShownNameWidth) name.pop_back();
    graphics::OutTextXY(kNameColumnX, kRowY[i], RowLabel(i) + name);
    graphics::OutTextXY(kTimeColumnX, kRowY[i], RowTime(table.entries[i]));
  }
}

// Neither the key nor the button is taken: whoever runs next sees it. The
// buttons are looked at first each round (unlike WaitForKeyOrButtons); like
// every wait it sleeps in the poll.
void WaitForKeyOrButton() {
  while (MouseButtons() == 0 && !KeyWaiting()) {
  }
}

// The name is typed into an entry of its own: the table the box shows is the
// one stored, merged with what other games stored while the name was typed.
void EnterNewRecord(BestTimesFile& file, RecordTable& table, int level) {
  BestTime entry = {};
  std::vector<uint8_t> covered(
      graphics::ImageSize(kSavedLeft, kSavedTop, kSavedRight, kSavedBottom));
  graphics::GetImage(kSavedLeft, kSavedTop, kSavedRight, kSavedBottom, covered);
  DrawCongratulations(level);
  graphics::MoveTo(kNameX, kNameY);
  LineEntry(entry.name, kNameCapacity, kNameWidthLimit, kNameCapacity);
  entry.time = ElapsedSeconds;
  ComplementName(entry.name);
  StoreBestTime(file, level, entry, table);
  DrawRecordTable(table);
  WaitForKeyOrButton();
  graphics::PutImage(kSavedLeft, kSavedTop, covered, graphics::kCopyPut);
}

}  // namespace

void NewRecordCheck() {
  graphics::SetViewPort(0, 0, 639, 479, 0);
  const int level = GameSettings.level;
  BestTimesFile file;
  RecordTable table;
  // Only the ten predefined levels have an entry to compare with.
  if (level < 1 || level > kLevelCount || !OpenBestTimesForUpdate(file, table)) {
    SetBoardViewport();
    return;
  }
  if (ElapsedSeconds < table.entries[level - 1].time) EnterNewRecord(file, table, level);
  CloseBestTimes(file);
  SetBoardViewport();
}
