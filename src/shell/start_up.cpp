/*
 * Takes the program from its start-up checks to its exit code. The checks run before graphics
 * start, and a failed one leaves through StopWith without reaching ShutDown. After them the
 * settings are read, a saved colour scheme may be offered, and the menu loop runs until Exit is
 * chosen. ColoursChanged links the two ends: it is cleared when graphics start and decides at
 * shutdown whether saving the colours is offered.
 */
#include "shell/start_up.h"

#include "bgi/graphics.h"
#include "game/game_driver.h"
#include "game/moves.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/console_output.h"
#include "pc/services/game_files.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "pc/services/processor_check.h"
#include "pc/services/terminal.h"
#include "screen/image_files.h"
#include "shell/best_times_screen.h"
#include "shell/colour_editor.h"
#include "shell/colours_changed.h"
#include "shell/fatal_message_window.h"
#include "shell/level_screen.h"
#include "shell/new_record.h"
#include "shell/title_menu.h"
#include "store/saved_files.h"

namespace {

// One byte more than the most the game holds at once: the 27 image blocks,
// the graphics work buffer and the new-record box's screen save, each
// rounded up to 8 bytes.
constexpr unsigned long kMemoryNeeded = 76449;

// kMessageCount as the second message means there is none; the box then gets a null pointer for
// it.
[[noreturn]] void StopWith(int exitCode, MessageId first, MessageId second = kMessageCount) {
  WriteStartUpMessage(first, second);
  // The window is the last resort, tried only when nobody reads the console text and the box call
  // returned false.
  if (NobodyReadsTheMessage() &&
      !ShowFatalMessageBox(Text(TITLE_WORD), Text(first),
                           second != kMessageCount ? Text(second) : nullptr)) {
    ShowFatalMessageWindow(exitCode, first, second, first == MSG_NO_IMAGES_1);
  }
  EndProgram(exitCode);
}

void CheckTheMachine() {
  RequireProcessor(Text(MSG_NEED_286));
  graphics::ResetGraphicsState();
  MouseReset();
  int driver = 0, mode = 0;
  graphics::DetectGraph(driver, mode);
  if (driver != graphics::kVgaDriver || mode != graphics::kVgaHi) StopWith(1, MSG_NEED_VGA);
  if (!MousePresent) StopWith(2, MSG_NEED_MOUSE, MSG_NEED_MOUSE_2);
  if (!LargestFreeBlockAtLeast(kMemoryNeeded)) StopWith(5, MSG_NO_MEMORY);
  // The folders are settled first, with HoldsImageFiles as the test, because LoadImages comes
  // next; a true result from it means failure.
  DecideFileFolders(HoldsImageFiles);
  if (LoadImages()) StopWith(3, MSG_NO_IMAGES_1, MSG_NO_IMAGES_2);
}

void StartGraphics() {
  graphics::RegisterBGIdriver();
  graphics::RegisterBGIfont(graphics::kSmallFont);
  graphics::RegisterBGIfont(graphics::kBoldFont);
  // Blanked only after every check has passed, so StopWith still writes to an untouched terminal.
  // ShutDown undoes this last.
  BlankTheTerminal();
  graphics::SetGraphWindowTitle(Text(TITLE_WORD));
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, " ");
  ColoursChanged = false;
}

void OfferSavedColours() {
  ColourSchemeFile file;
  // A failed open has already closed the file, so this return owes no CloseColourScheme.
  if (!OpenColourScheme(file)) return;
  graphics::SetBkColor(1);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  DrawPlaced(Profile().restoreColours, Text(MSG_RESTORE_COLOURS));
  if (AskYesOrNo()) ApplyOfferedColourScheme(file);
  CloseColourScheme(file);
}

void RunMainLoop() {
  for (;;) {
    switch (TitleAndMenu()) {
      case kMenuPlay:
        PlayBranch();
        break;
      case kMenuLevel:
        LevelScreen();
        break;
      case kMenuColours:
        ColourEditor();
        break;
      case kMenuRecords:
        BestTimesScreen();
        break;
      case kMenuExit:
        // Leaves the loop as well as the switch; each other choice comes back to the title and
        // menu.
        return;
    }
  }
}

void ShutDown() {
  FreeImages();
  MouseHide();
  // The question is drawn on the graphics screen, so it has to come before CloseGraph.
  if (ColoursChanged) {
    graphics::ClearDevice();
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
    DrawPlaced(Profile().saveColours, Text(MSG_SAVE_COLOURS));
    if (AskYesOrNo()) SaveColourScheme();
  }
  WriteSettings();
  graphics::CloseGraph();
  RestoreTheTerminal();
}

}  // namespace

bool AskYesOrNo() {
  const uint8_t yes = Profile().yesUpper;
  for (;;) {
    const uint8_t key = UpperCaseKey(ReadKeyChar());
    if (key == yes) return true;
    if (key == 'N') return false;
  }
}

int RunProgram() {
  SetRankedWinHandler(NewRecordCheck);
  CheckTheMachine();
  StartGraphics();
  ReadSettings();
  // Needs both earlier steps: the folders chosen by the checks and a graphics mode to draw the
  // question in.
  OfferSavedColours();
  RunMainLoop();
  ShutDown();
  return 0;
}
