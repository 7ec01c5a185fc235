// The best time and holder of each predefined level.
#pragma once

#include <cstdint>

#include "records/game_settings.h"

constexpr int kNameCapacity = 48;
constexpr uint16_t kNoTime = 9999;

struct BestTime {
  uint16_t time;                    // whole seconds; 9999: no time yet
  uint8_t name[kNameCapacity + 1];  // length-prefixed: name[0] = length 0-48
};

struct RecordTable {
  BestTime entries[kLevelCount];  // levels 1-10 (letters A-J)
};

// Complements name bytes 1..length in place: text to stored form and back.
void ComplementName(uint8_t* lengthPrefixedName);
