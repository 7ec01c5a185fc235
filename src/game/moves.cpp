#include "game/moves.h"

#include <cassert>

#include "bgi/graphics.h"
#include "game/board.h"
#include "game/clock.h"
#include "game/flood_walk.h"
#include "game/questions.h"
#include "pc/services/mouse.h"
#include "records/game_settings.h"
#include "screen/image_files.h"

namespace {

RankedWinHandler rankedWinHandler = nullptr;

constexpr int kCellSize = 16;
constexpr uint8_t kNoTile = 0;

uint8_t TileFor(uint8_t code) {
  if (IsHidden(code)) return TileCovered;
  if (code == kRevealStep) return TileEmpty;
  if (IsRevealed(code)) return static_cast<uint8_t>(code - kRevealStep);  // TileNumber1-8
  if (IsFlagged(code)) return TileFlag;
  return kNoTile;
}

// A numbered hidden cell turns revealed.
void RevealNumber(int8_t c, int8_t r) {
  uint8_t& code = CellAt(c, r);
  assert(code >= 1 && code <= 8 && CellsLeft > 0);
  code += kRevealStep;
  --CellsLeft;
  DrawCell(c, r);
}

// What a reveal does to one cell, for the left click and for every cell of
// an accepted chord.
void RevealOne(int8_t c, int8_t r) {
  const uint8_t code = CellAt(c, r);
  if (code == 0) {
    MouseHide();
    FloodReveal(c, r);
    MouseShow();
  } else if (IsHiddenSafe(code)) {
    RevealNumber(c, r);
  } else if (IsHiddenMine(code)) {
    Explode(c, r);
  }
}

void ToggleFlag(int8_t c, int8_t r) {
  uint8_t& code = CellAt(c, r);
  if (IsHidden(code)) {
    code += kFlagStep;
    --MinesLeft;
    // Usually the press feedback has left the flag on the cell already; after
    // the middle button joined the press it shows the covered tile instead,
    // so the flag is drawn here in every case.
    DrawCell(c, r);
    DrawMinesLeft();
  } else if (IsFlagged(code)) {
    code -= kFlagStep;
    DrawCell(c, r);
    ++MinesLeft;
    DrawMinesLeft();
  }
}

// The cell's number must equal the flags of its block; a hidden or flagged
// cell never qualifies. An accepted chord goes on after an explosion, so it
// strikes every unflagged mine of the block.
void Chord(int8_t c, int8_t r) {
  const uint8_t flags = FlagsAround(c, r);
  if (static_cast<int16_t>(CellAt(c, r) - kRevealStep) == flags) {
    WalkBlock(c, r, RevealOne);
  } else {
    // Refused: redrawing the block takes the pressed look off its cells.
    WalkBlock(c, r, DrawCell);
  }
}

}  // namespace

void DrawTile(int8_t column, int8_t row, uint8_t tile) {
  graphics::PutImage(kCellSize * column, kCellSize * row, TileImages[tile], graphics::kCopyPut);
}

void DrawCell(int8_t column, int8_t row) {
  const uint8_t tile = TileFor(CellAt(column, row));
  MouseHide();
  if (tile != kNoTile) DrawTile(column, row, tile);
  MouseShow();
}

void FloodReveal(int8_t column, int8_t row) {
  FloodWalk(column, row, [](int8_t c, int8_t r) {
    assert(CellsLeft > 0);
    --CellsLeft;
    // An empty cell is drawn directly: the caller has hidden the pointer.
    if (CellAt(c, r) == kRevealStep) {
      DrawTile(c, r, TileEmpty);
    } else {
      DrawCell(c, r);
    }
  });
}

void Explode(int8_t column, int8_t row) {
  MouseHide();
  for (int8_t c = 0; c < GameSettings.width; ++c) {
    for (int8_t r = 0; r < GameSettings.height; ++r) {
      const uint8_t code = CellAt(c, r);
      if (IsHiddenMine(code)) DrawTile(c, r, TileMine);
      if (IsWrongFlag(code)) DrawTile(c, r, TileFlagWrong);
    }
  }
  DrawTile(column, row, TileMineExploded);
  MouseShow();
  GameOver = true;
}

void WinGame() {
  GameOver = true;
  MouseHide();
  for (int8_t c = 0; c < GameSettings.width; ++c) {
    for (int8_t r = 0; r < GameSettings.height; ++r) {
      if (IsHiddenMine(CellAt(c, r))) DrawTile(c, r, TileFlag);
    }
  }
  if (GameSettings.ranked && rankedWinHandler != nullptr) rankedWinHandler();
  MouseShow();
}

void SetRankedWinHandler(RankedWinHandler handler) {
  rankedWinHandler = handler;
}

void ApplyMove(int8_t column, int8_t row, uint8_t move) {
  if (KeyPending || !InBoard(column, row)) {
    TakeLeavePath(column, row, move);
    return;
  }
  switch (move) {
    case kMoveReveal:
      RevealOne(column, row);
      break;
    case kMoveFlag:
      ToggleFlag(column, row);
      break;
    case kMoveChord:
    case kMoveMiddle:
      Chord(column, row);
      break;
    default:
      break;
  }
  assert(BoardIsConsistent());
}
