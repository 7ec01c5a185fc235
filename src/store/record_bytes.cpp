/*
 * Translates the settings, colours and best times between their structs and fixed-size byte
 * arrays. Fields are placed one by one through the layout constants, so neither struct padding nor
 * the processor's byte order reaches the saved bytes. Packing does not test whether values fit the
 * game, while unpacking tests them before it writes to the destination.
 */
#include "store/record_bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// The low byte comes first: 0x0F, 0x27 gives 0x270F, which is 9999.
uint16_t ReadWord(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void WriteWord(uint16_t value, uint8_t* bytes) {
  bytes[0] = static_cast<uint8_t>(value & 0xFF);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

// The level must already be known to lie in 1 to kLevelCount, since level - 1 indexes the table.
bool PredefinedLevelFits(const BoardSettings& s) {
  const LevelRow& row = LevelTable[s.level - 1];
  return s.ranked == 1 && s.width == row.width && s.height == row.height && s.mines == row.mines;
}

}  // namespace

bool SettingsFit(const BoardSettings& s) {
  const BoardLimits& limits = kBoardLimits;
  if (s.width < limits.fewestSide || s.width > limits.mostColumns) return false;
  if (s.height < limits.fewestSide || s.height > limits.mostRows) return false;
  // The upper limit depends on the board's size, so both sides are checked first.
  if (s.mines < limits.fewestMines || s.mines > MostMinesOn(s.width, s.height)) return false;
  if (s.level > kLevelCount) return false;
  // Level 0 is a board outside the predefined table and fits only when unranked.
  if (s.level == 0) return s.ranked == 0;
  return PredefinedLevelFits(s);
}

void PackSettings(const BoardSettings& s, uint8_t (&bytes)[kSettingsBytes]) {
  const SettingsLayout& at = kSettingsLayout;
  bytes[at.width] = s.width;
  bytes[at.height] = s.height;
  bytes[at.level] = s.level;
  WriteWord(s.mines, bytes + at.mines);
  bytes[at.ranked] = s.ranked;
}

bool UnpackSettings(const uint8_t (&bytes)[kSettingsBytes], BoardSettings& settings) {
  const SettingsLayout& at = kSettingsLayout;
  // Built apart from the destination, so a refused record changes nothing there.
  const BoardSettings read{bytes[at.width], bytes[at.height], bytes[at.level],
                           ReadWord(bytes + at.mines), bytes[at.ranked]};
  if (!SettingsFit(read)) return false;
  settings = read;
  return true;
}

void PackColourScheme(const ColourEntry (&table)[16], uint8_t (&bytes)[kColourSchemeBytes]) {
  for (int i = 0; i < 16; ++i) {
    bytes[3 * i] = table[i].red;
    bytes[3 * i + 1] = table[i].green;
    bytes[3 * i + 2] = table[i].blue;
  }
}

bool UnpackColourScheme(const uint8_t (&bytes)[kColourSchemeBytes], ColourEntry (&table)[16]) {
  // All 48 bytes are tested before the first entry is assigned, so a scheme is never half taken.
  if (std::any_of(bytes, bytes + kColourSchemeBytes, [](uint8_t b) { return b > kMostIntensity; }))
    return false;
  for (int i = 0; i < 16; ++i) table[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  return true;
}

void PackBestTimes(const RecordTable& table, uint8_t (&bytes)[kBestTimesBytes]) {
  std::memset(bytes, 0, sizeof bytes);
  for (int k = 0; k < kLevelCount; ++k) {
    const BestTime& entry = table.entries[k];
    // Entry 1, for example, starts at byte 51: time in 51 and 52, length in 53, name from 54 to
    // 101.
    uint8_t* out = bytes + k * kBestTimeEntryBytes;
    // The length can never take the copy past the name field.
    const uint8_t length = std::min<uint8_t>(entry.name[0], kNameCapacity);
    WriteWord(entry.time, out + kBestTimeLayout.time);
    out[kBestTimeLayout.nameLength] = length;
    std::memcpy(out + kBestTimeLayout.name, entry.name + 1, length);
  }
}

bool UnpackBestTimes(const uint8_t (&bytes)[kBestTimesBytes], RecordTable& table) {
  bool allFit = true;
  for (int k = 0; k < kLevelCount; ++k) {
    const uint8_t* in = bytes + k * kBestTimeEntryBytes;
    const uint16_t time = ReadWord(in + kBestTimeLayout.time);
    const uint8_t length = in[kBestTimeLayout.nameLength];
    // A time equal to kNoTime passes, because default entries carry it.
    if (time > kNoTime || length > kNameCapacity) {
      allFit = false;
      // The caller's entry stays in place, which is why ReadBestTimes fills the table with
      // defaults beforehand.
      continue;
    }
    BestTime& entry = table.entries[k];
    entry.time = time;
    entry.name[0] = length;
    // Name bytes beyond the length keep their earlier contents, so name[0] alone tells where the
    // name ends.
    std::memcpy(entry.name + 1, in + kBestTimeLayout.name, length);
  }
  return allFit;
}
