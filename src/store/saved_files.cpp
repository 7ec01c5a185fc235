#include "store/saved_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/power_switch.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "store/record_bytes.h"

namespace {

const char kSettingsName[] = "NIVELL";
const char kColourSchemeName[] = "COLORS";
const char kBestTimesName[] = "ALTES";

// Shown as a single dash on the best-times screens.
constexpr uint8_t kPlaceholderChar = '-';

// Reads one whole record; a file holding fewer or more bytes does not fit.
template <int N>
bool ReadRecord(std::FILE* file, uint8_t (&bytes)[N]) {
  if (std::fread(bytes, 1, N, file) != static_cast<size_t>(N)) return false;
  return std::fgetc(file) == EOF;
}

// Creating truncates the old file at once, so the whole replacement is held
// together against a power-off.
template <int N>
void ReplaceFile(const char* name, const uint8_t (&bytes)[N]) {
  platform::WriteGuard guard;
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return;
  std::fwrite(bytes, 1, N, file);
  std::fclose(file);
}

}  // namespace

void ReadSettings() {
  uint8_t bytes[kSettingsBytes];
  bool usable = false;
  if (std::FILE* file = std::fopen(kSettingsName, "rb")) {
    usable = ReadRecord(file, bytes) && UnpackSettings(bytes, GameSettings);
    std::fclose(file);
  }
  if (!usable) GameSettings = DefaultGameSettings();
}

void WriteSettings() {
  uint8_t bytes[kSettingsBytes];
  PackSettings(GameSettings, bytes);
  ReplaceFile(kSettingsName, bytes);
}

bool OpenColourScheme(ColourSchemeFile& f) {
  f.file = std::fopen(kColourSchemeName, "rb");
  if (f.file == nullptr) return false;
  uint8_t bytes[kColourSchemeBytes];
  if (!ReadRecord(f.file, bytes) || !UnpackColourScheme(bytes, f.scheme)) {
    CloseColourScheme(f);
    return false;
  }
  return true;
}

void ApplyOfferedColourScheme(ColourSchemeFile& f) {
  if (f.file == nullptr) return;
  std::copy(std::begin(f.scheme), std::end(f.scheme), std::begin(ColourTable));
}

void CloseColourScheme(ColourSchemeFile& f) {
  if (f.file != nullptr) std::fclose(f.file);
  f.file = nullptr;
}

void SaveColourScheme() {
  uint8_t bytes[kColourSchemeBytes];
  PackColourScheme(ColourTable, bytes);
  ReplaceFile(kColourSchemeName, bytes);
}

void DefaultRecordTable(RecordTable& table) {
  std::memset(&table, 0, sizeof table);
  for (BestTime& entry : table.entries) {
    entry.time = kNoTime;
    entry.name[0] = 1;
    entry.name[1] = kPlaceholderChar;
    ComplementName(entry.name);
  }
}

void ReadBestTimesForDisplay(RecordTable& table) {
  uint8_t bytes[kBestTimesBytes];
  bool usable = false;
  if (std::FILE* file = std::fopen(kBestTimesName, "rb")) {
    usable = ReadRecord(file, bytes) && UnpackBestTimes(bytes, table);
    std::fclose(file);
  }
  if (!usable) DefaultRecordTable(table);
}

bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table) {
  f.file = std::fopen(kBestTimesName, "r+b");
  if (f.file != nullptr) {
    uint8_t bytes[kBestTimesBytes];
    if (!ReadRecord(f.file, bytes) || !UnpackBestTimes(bytes, table)) DefaultRecordTable(table);
    return true;
  }
  f.file = std::fopen(kBestTimesName, "w+b");
  if (f.file == nullptr) return false;
  DefaultRecordTable(table);
  return true;
}

// An unusable file may have been longer than the table: it is cut to the
// table's length so that what was written is what the next reading finds.
void StoreBestTimes(BestTimesFile& f, const RecordTable& table) {
  if (f.file == nullptr) return;
  uint8_t bytes[kBestTimesBytes];
  PackBestTimes(table, bytes);
  platform::WriteGuard guard;
  std::fseek(f.file, 0, SEEK_SET);
  std::fwrite(bytes, 1, kBestTimesBytes, f.file);
  std::fflush(f.file);
  [[maybe_unused]] const int cut = ftruncate(fileno(f.file), kBestTimesBytes);
}

void CloseBestTimes(BestTimesFile& f) {
  if (f.file == nullptr) return;
  platform::WriteGuard guard;
  std::fclose(f.file);
  f.file = nullptr;
}
