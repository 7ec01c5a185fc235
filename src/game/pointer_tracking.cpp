#include "game/pointer_tracking.h"

#include "game/board.h"
#include "game/clock.h"
#include "game/moves.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "pc/services/timing.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"

namespace {

constexpr uint8_t kMiddleAlone = 4;
constexpr uint8_t kSinglePressLimit = 19;  // hidden cells only
constexpr uint8_t kBlockPressLimit = 39;   // hidden or revealed centres

bool IsBlockMove(uint8_t move) {
  return move == kMoveChord || move == kMoveMiddle;
}

// The cell of a pixel offset from the board's edge: floor division, so the
// 16 pixels before the edge are -1 and the next 16 are -2.
int8_t CellOf(int offset) {
  const int cell = offset >= 0 ? offset / 16 : -((15 - offset) / 16);
  return static_cast<int8_t>(cell);
}

// The local state of one tracking.
struct Tracking {
  uint8_t move = 0;
  bool seen = false;  // a last position has been read since the last reset
  int8_t lastColumn = 0, lastRow = 0;
  bool pressedShown = false;

  void Restore() {
    if (pressedShown && seen) PressCell(lastColumn, lastRow, move, TileCovered);
  }

  // The pressed look follows the pointer from cell to cell.
  void Follow(int8_t column, int8_t row) {
    if (seen && column == lastColumn && row == lastRow) return;
    Restore();
    const uint8_t limit = IsBlockMove(move) ? kBlockPressLimit : kSinglePressLimit;
    const uint8_t image = move == kMoveFlag ? TileFlag : TileEmpty;
    pressedShown = InBoard(column, row) && CellAt(column, row) <= limit;
    if (pressedShown) PressCell(column, row, move, image);
    seen = true;
    lastColumn = column;
    lastRow = row;
  }
};

// Waits for the first button; false when a key came first.
bool WaitForPress(bool clockRunning, uint8_t& move) {
  move = 0;
  while (move == 0) {
    KeyPending = KeyWaiting();
    if (KeyPending) return false;
    if (clockRunning) TickClock();
    move = MouseButtons();
  }
  return true;
}

// The middle button with another: the look goes and the position is no
// longer read until the mask is back to a single button or a plain pair.
uint8_t WaitOutMiddleCombination(Tracking& t) {
  t.Restore();
  t.pressedShown = false;
  uint8_t mask;
  do {
    TickClock();
    mask = MouseButtons();
  } while (mask > kMiddleAlone);
  return mask;
}

// Left and right were held and one of them came up: the other has two timer
// ticks to follow for a chord.
bool SecondButtonFollows(uint8_t& mask) {
  WaitTick();
  WaitTick();
  mask = MouseButtons();
  return mask == 0;
}

}  // namespace

int8_t ColumnAt(int x) {
  return CellOf(x - FieldLeft);
}
int8_t RowAt(int y) {
  return CellOf(y - FieldTop);
}

void PressBlock(int8_t column, int8_t row, uint8_t image) {
  WalkBlock(column, row, [image](int8_t c, int8_t r) {
    if (IsHidden(CellAt(c, r))) DrawTile(c, r, image);
  });
}

void PressCell(int8_t column, int8_t row, uint8_t move, uint8_t image) {
  MouseHide();
  if (move == kMoveReveal || move == kMoveFlag) {
    if (InBoard(column, row)) DrawTile(column, row, image);
  } else if (IsBlockMove(move)) {
    PressBlock(column, row, image);
  }
  MouseShow();
}

void TrackPointer(bool clockRunning, int8_t& column, int8_t& row, uint8_t& move) {
  Tracking t;
  if (!WaitForPress(clockRunning, t.move)) {
    move = 0;
    return;
  }
  // The clock of a game starts at its first press, wherever the pointer is.
  if (!clockRunning) StartClock();
  uint8_t mask;
  do {
    TickClock();
    int16_t x, y;
    mask = MouseRead(x, y);
    column = ColumnAt(x);
    row = RowAt(y);
    t.Follow(column, row);
    if (mask > kMiddleAlone) mask = WaitOutMiddleCombination(t);
    if (mask != t.move && mask != 0) {
      if (t.move == kMoveChord) {
        if (SecondButtonFollows(mask)) {
          move = kMoveChord;
          return;
        }
        PressCell(column, row, kMoveChord, TileCovered);
      } else if (t.move == kMoveMiddle) {
        // A block press that turns into a single one gives the block back too.
        PressCell(column, row, kMoveMiddle, TileCovered);
      }
      t.move = mask;
      t.seen = false;  // press afresh with the new combination
    }
  } while (mask != 0);
  move = t.move;
}
