#include "game/game_driver.h"

#include "game/board.h"
#include "game/clock.h"
#include "game/moves.h"
#include "game/new_game.h"
#include "game/pointer_tracking.h"
#include "game/questions.h"
#include "pc/services/mouse.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/playing_field.h"

namespace {

// The first tracking leaves these as they are when a key ends it; off the
// board, so that the mine placement then keeps no cell free.
constexpr int8_t kNoCell = -1;

}  // namespace

void PlayGame() {
  ResetForNewGame();
  NewGameScreen();
  MouseHide();
  DrawMinesLeft();
  MouseShow();
  int8_t column = kNoCell, row = kNoCell;
  uint8_t move = 0;
  TrackPointer(false, column, row, move);
  PlaceMines(column, row);
  ApplyMove(column, row, move);
  if (GameAbandoned) return;
  if (CellsLeft == GameSettings.mines) {
    WinGame();
    return;
  }
  while (!GameOver) {
    TrackPointer(true, column, row, move);
    ApplyMove(column, row, move);
    if (GameAbandoned) return;
    if (CellsLeft == GameSettings.mines) WinGame();
  }
}

void PlayBranch() {
  do {
    PlayGame();
    // After a win or a loss the finished board stays up while the player
    // answers whether to play again; GameOver then means "back to the menu",
    // as after a game left through the box.
    if (!GameAbandoned) GameOver = WaitAnswer();
  } while (!GameOver);
}
