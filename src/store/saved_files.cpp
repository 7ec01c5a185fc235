#include "store/saved_files.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "host/os/os_files.h"
#include "pc/power_switch.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "store/record_bytes.h"

namespace {

const char kSettingsName[] = "NIVELL";
const char kColourSchemeName[] = "COLORS";
const char kBestTimesName[] = "ALTES";

// Shown as a single dash on the best-times screens.
constexpr uint8_t kPlaceholderChar = '-';

// A saved file opened for reading; never through a link.
bool OpenSaved(const char* name, GameFile& file) {
  if (Folders.savedNowhere) return false;
  char path[kPathCapacity];
  PathInFolder(Folders.saved, name, path);
  return os::OpenForReading(path, os::Links::kNever, file);
}

// Reads one record from the start; what follows it is no part of it.
template <int N>
bool ReadRecord(const char* name, uint8_t (&bytes)[N]) {
  GameFile file;
  const bool read = OpenSaved(name, file) && ReadWhole(file, bytes, N);
  Close(file);
  return read;
}

// The folder's lock for one read-merge-write or write of a saved file. It is
// waited for before the write guard begins: a power-off while another game
// writes ends this one at once.
// New files that a game ended in the middle of a write left go with it.
class SavedFilesLock {
 public:
  explicit SavedFilesLock(const char* name) {
    os::LockFolder(Folders.saved, lock_);
    os::RemoveLeftNewFiles(lock_, Folders.saved, name);
  }
  ~SavedFilesLock() { os::UnlockFolder(lock_); }
  SavedFilesLock(const SavedFilesLock&) = delete;
  SavedFilesLock& operator=(const SavedFilesLock&) = delete;

 private:
  os::FolderLock lock_;
};

// The player's folder is made, with its missing parents, for the first file
// written there.
bool MakeSavedFolder() {
  return !Folders.savedNowhere && os::MakeFolder(Folders.saved);
}

template <int N>
void WriteRecordFile(const char* name, const uint8_t (&bytes)[N]) {
  if (!MakeSavedFolder()) return;
  SavedFilesLock lock(name);
  platform::WriteGuard guard;
  os::WriteFileContent(Folders.saved, name, bytes, N);
}

}  // namespace

void ReadSettings() {
  uint8_t bytes[kSettingsBytes];
  if (!ReadRecord(kSettingsName, bytes) || !UnpackSettings(bytes, GameSettings))
    GameSettings = DefaultGameSettings();
}

void WriteSettings() {
  uint8_t bytes[kSettingsBytes];
  PackSettings(GameSettings, bytes);
  WriteRecordFile(kSettingsName, bytes);
}

bool OpenColourScheme(ColourSchemeFile& f) {
  uint8_t bytes[kColourSchemeBytes];
  if (!OpenSaved(kColourSchemeName, f.file) || !ReadWhole(f.file, bytes, kColourSchemeBytes) ||
      !UnpackColourScheme(bytes, f.scheme)) {
    CloseColourScheme(f);
    return false;
  }
  return true;
}

void ApplyOfferedColourScheme(ColourSchemeFile& f) {
  if (f.file.handle < 0) return;
  std::copy(std::begin(f.scheme), std::end(f.scheme), std::begin(ColourTable));
}

void CloseColourScheme(ColourSchemeFile& f) {
  Close(f.file);
}

void SaveColourScheme() {
  uint8_t bytes[kColourSchemeBytes];
  PackColourScheme(ColourTable, bytes);
  WriteRecordFile(kColourSchemeName, bytes);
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

namespace {

// A file too short for the table gives the defaults; an entry whose time or
// name length is out of range gives the default entry, the others stay.
void ReadBestTimes(RecordTable& table) {
  DefaultRecordTable(table);
  uint8_t bytes[kBestTimesBytes];
  if (ReadRecord(kBestTimesName, bytes)) UnpackBestTimes(bytes, table);
}

}  // namespace

void ReadBestTimesForDisplay(RecordTable& table) {
  ReadBestTimes(table);
}

// Something in the name's place that this game may not write (a
// write-protected file, a folder, a FIFO) is never replaced.
bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table) {
  f.open = false;
  if (Folders.savedNowhere) return false;
  const os::Place place = os::PlaceOf(Folders.saved, kBestTimesName);
  if (place == os::Place::kFree) {
    if (!MakeSavedFolder()) return false;
    SavedFilesLock lock(kBestTimesName);
    platform::WriteGuard guard;
    f.open = os::CreateEmptyFile(Folders.saved, kBestTimesName);
  } else {
    f.open = place == os::Place::kWritableFile;
  }
  if (f.open) ReadBestTimes(table);
  return f.open;
}

void StoreBestTime(BestTimesFile& f, int level, const BestTime& entry, RecordTable& table) {
  if (!f.open || level < 1 || level > 10) return;
  SavedFilesLock lock(kBestTimesName);
  platform::WriteGuard guard;
  ReadBestTimes(table);
  BestTime& stored = table.entries[level - 1];
  if (entry.time >= stored.time) return;
  stored = entry;
  uint8_t bytes[kBestTimesBytes];
  PackBestTimes(table, bytes);
  os::WriteFileContent(Folders.saved, kBestTimesName, bytes, kBestTimesBytes);
}

void CloseBestTimes(BestTimesFile& f) {
  f.open = false;
}
