// The board that the next game uses, and the ten predefined levels.
#pragma once

#include <cstdint>

struct BoardSettings {
  uint8_t width;   // columns, 10-39
  uint8_t height;  // rows, 10-27
  uint8_t level;   // 1-10 for levels A-J, 0 for a custom board
  uint16_t mines;  // 10 to width * height - 2
  uint8_t ranked;  // 1 for a predefined level: best times are kept
};

// Read from the settings file at start-up (level J when it is missing),
// changed by the level screen, written back at exit.
extern BoardSettings GameSettings;

struct LevelRow {
  uint8_t width, height;
  uint16_t mines;
};

// Levels 1-10 (letters A-J) at indices 0-9; the same in every edition.
extern const LevelRow LevelTable[10];

// Level J, ranked: what a missing settings file means.
BoardSettings DefaultGameSettings();
