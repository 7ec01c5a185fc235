/*
 * Defines the one set of game records; ResetGameRecords() restores the same values they start the
 * program with.
 */
#include "records/game_records.h"

#include <algorithm>
#include <iterator>

uint8_t Board[kBoardCells] = {};
uint16_t CellsLeft = 0;
int16_t MinesLeft = 0;
bool GameOver = false;
bool GameAbandoned = false;
bool KeyPending = false;

void ResetGameRecords() {
  std::fill(std::begin(Board), std::end(Board), uint8_t{0});
  CellsLeft = 0;
  MinesLeft = 0;
  GameOver = false;
  GameAbandoned = false;
  KeyPending = false;
}
