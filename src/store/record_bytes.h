// The byte layouts of the three saved records: little-endian, no padding.
// Unpacking checks that the values fit the game; a record that does not is
// reported unusable and leaves its destination untouched. The best times are
// checked entry by entry: an entry that does not fit leaves its own place in
// the table untouched and the others are still taken.
#pragma once

#include <cstdint>

#include "records/colour_table.h"
#include "records/game_settings.h"
#include "records/record_table.h"

constexpr int kSettingsBytes = 6;
constexpr int kColourSchemeBytes = 48;
constexpr int kBestTimeEntryBytes = 51;
constexpr int kBestTimesBytes = kLevelCount * kBestTimeEntryBytes;
constexpr uint8_t kMostIntensity = 63;  // of a colour's red, green or blue

// Where each field starts: in the settings record, and in one best-times
// entry (the entries follow each other, level A first).
struct SettingsLayout {
  int width, height, level, mines, ranked;  // mines: a word
};
inline constexpr SettingsLayout kSettingsLayout = {0, 1, 2, 3, 5};
struct BestTimeLayout {
  int time, nameLength, name;  // time: a word; name: up to kNameCapacity bytes
};
inline constexpr BestTimeLayout kBestTimeLayout = {0, 2, 3};

// Whether a board can be played and, for a predefined level, is that level.
bool SettingsFit(const BoardSettings& settings);

void PackSettings(const BoardSettings& settings, uint8_t (&bytes)[kSettingsBytes]);
bool UnpackSettings(const uint8_t (&bytes)[kSettingsBytes], BoardSettings& settings);

void PackColourScheme(const ColourEntry (&table)[16], uint8_t (&bytes)[kColourSchemeBytes]);
bool UnpackColourScheme(const uint8_t (&bytes)[kColourSchemeBytes], ColourEntry (&table)[16]);

// Names stay in stored form both ways; the unused name bytes are written as zeros.
void PackBestTimes(const RecordTable& table, uint8_t (&bytes)[kBestTimesBytes]);
bool UnpackBestTimes(const uint8_t (&bytes)[kBestTimesBytes], RecordTable& table);
