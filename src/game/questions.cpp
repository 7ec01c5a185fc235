#include "game/questions.h"

#include <vector>

#include "bgi/graphics.h"
#include "game/clock.h"
#include "game/move_code.h"
#include "lang/edition_profile.h"
#include "lang/message_id.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/playing_field.h"

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kSpace = 32;

// The leave-game box and the screen area it covers, one pixel more on
// every side.
constexpr int kCoveredLeft = 79, kCoveredTop = 149, kCoveredRight = 561, kCoveredBottom = 331;
constexpr int kBoxLeft = 80, kBoxTop = 150, kBoxRight = 560, kBoxBottom = 330;
constexpr int kBoxInk = 13;

bool IsNo(uint8_t key) {
  return key == 'N' || key == 'n' || key == kEsc;
}

bool IsYes(uint8_t key) {
  const EditionProfile& profile = Profile();
  return key == profile.yesUpper || key == profile.yesLower || key == kEnter || key == kSpace;
}

// A release on the status bar: rows -1 and -2, and columns from the left
// edge up to 16 pixels past the right edge.
bool OnStatusBar(int8_t column, int8_t row) {
  return (row == -1 || row == -2) && column >= 0 && column <= GameSettings.width;
}

void DrawLeaveBox() {
  graphics::SetColor(kBoxInk);
  graphics::Bar3D(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, 0, false);
  const EditionProfile& profile = Profile();
  for (int i = 0; i < 4; ++i) {
    DrawPlaced(profile.leave[i], Text(static_cast<MessageId>(MSG_LEAVE_1 + i)));
  }
}

}  // namespace

uint8_t KeyIfAny() {
  return KeyWaiting() ? ReadKeyChar() : 0;
}

bool WaitAnswer() {
  // Keys typed before the question do not answer it.
  DropWaitingKeys();
  for (;;) {
    TickClockQuietly();
    const uint8_t buttons = MouseButtons();
    const uint8_t key = KeyIfAny();
    if (key == 0) {
      if (buttons != 1 && buttons != 2) continue;
      WaitForButtonsUp();
      return buttons != 1;
    }
    if (IsYes(key)) return false;
    if (IsNo(key)) return true;
  }
}

bool ConfirmLeave() {
  std::vector<uint8_t> covered(
      graphics::ImageSize(kCoveredLeft, kCoveredTop, kCoveredRight, kCoveredBottom));
  MouseHide();
  graphics::SetViewPort(0, 0, 639, 479, 0);
  graphics::GetImage(kCoveredLeft, kCoveredTop, kCoveredRight, kCoveredBottom, covered);
  DrawLeaveBox();
  MouseShow();
  const bool no = WaitAnswer();
  MouseHide();
  graphics::PutImage(kCoveredLeft, kCoveredTop, covered, graphics::kCopyPut);
  SetBoardViewport();
  MouseShow();
  return !no;
}

void TakeLeavePath(int8_t column, int8_t row, uint8_t move) {
  // The key that ended the tracking; an extended key reads as 0.
  const uint8_t key = KeyPending ? ReadKeyChar() : 0;
  const bool offer =
      KeyPending || ((move == kMoveReveal || move == kMoveFlag) && OnStatusBar(column, row));
  if (!offer || !ConfirmLeave()) return;
  GameAbandoned = true;
  if (move == kMoveReveal) {
    GameOver = false;  // a left click: a new game at once
  } else {
    GameOver = key == 0 || IsNo(key);  // back to the menu, or a new game
  }
}
