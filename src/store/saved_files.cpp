#include "store/saved_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "host/os/file_calls.h"
#include "machine/game_files.h"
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

struct SavedPath {
  char text[kPathCapacity];
};

SavedPath PathOf(const char* name) {
  SavedPath path;
  PathInFolder(Folders.saved, name, path.text);
  return path;
}

int OpenSaved(const char* name, host::os::OpenFor how) {
  return host::os::OpenRegularFile(PathOf(name).text, how);
}

void Close(int& fd) {
  host::os::CloseFile(fd);
}

// Reads one record from the start; what follows it is no part of it.
template <int N>
bool ReadRecord(int fd, uint8_t (&bytes)[N]) {
  return fd >= 0 && host::os::ReadWhole(fd, bytes, N);
}

// The player's folder is made, with its missing parents, for the first file
// written there; the current directory always exists.
void MakeSavedFolder() {
  if (Folders.saved[0] != '\0') host::os::MakeFolders(Folders.saved);
}

// What a saved file is replaced by: bytes, then what lies past tailOffset in
// tailFrom when that is a descriptor, which is closed once copied (the
// system may refuse to replace a file that is still open).
struct Replacement {
  const uint8_t* bytes;
  size_t size;
  int* tailFrom;
  uint64_t tailOffset;
};

bool CopyRest(int from, uint64_t offset, int to) {
  uint8_t chunk[4096];
  for (;;) {
    const long got = host::os::ReadAt(from, chunk, sizeof chunk, offset);
    if (got < 0) return false;
    if (got == 0) return true;
    if (!host::os::WriteWhole(to, chunk, static_cast<size_t>(got))) return false;
    offset += static_cast<uint64_t>(got);
  }
}

bool FillReplacement(int fd, void* context) {
  const auto& r = *static_cast<const Replacement*>(context);
  const bool whole = host::os::WriteWhole(fd, r.bytes, r.size) &&
                     (r.tailFrom == nullptr || CopyRest(*r.tailFrom, r.tailOffset, fd));
  if (r.tailFrom != nullptr) Close(*r.tailFrom);
  return whole;
}

// Replaces the named saved file, whole or not at all. The new content has a
// hidden name of its own until it is complete where the system needs one;
// the name is the same for every game, so one left by a game killed at that
// moment goes with the next write of the file.
void ReplaceSavedFile(const char* name, const Replacement& replacement) {
  platform::WriteGuard guard;
  MakeSavedFolder();
  char hidden[kFileNameRoom];
  std::snprintf(hidden, sizeof hidden, ".%s.new", name);
  Replacement r = replacement;
  host::os::ReplaceWhole(Folders.saved, PathOf(name).text, PathOf(hidden).text, FillReplacement,
                         &r);
}

bool IsLink(const char* name) {
  return host::os::IsLink(PathOf(name).text);
}

// A write-protected file is left as it is, as when it could not be opened
// for writing; a missing one may be created.
bool MayRewrite(const char* name) {
  return host::os::MayWrite(PathOf(name).text);
}

template <int N>
void RewriteSavedFile(const char* name, const uint8_t (&bytes)[N]) {
  if (MayRewrite(name)) ReplaceSavedFile(name, {bytes, N, nullptr, 0});
}

}  // namespace

void ReadSettings() {
  uint8_t bytes[kSettingsBytes];
  int fd = OpenSaved(kSettingsName, host::os::OpenFor::kReading);
  const bool usable = ReadRecord(fd, bytes) && UnpackSettings(bytes, GameSettings);
  Close(fd);
  if (!usable) GameSettings = DefaultGameSettings();
}

void WriteSettings() {
  uint8_t bytes[kSettingsBytes];
  PackSettings(GameSettings, bytes);
  RewriteSavedFile(kSettingsName, bytes);
}

bool OpenColourScheme(ColourSchemeFile& f) {
  f.fd = OpenSaved(kColourSchemeName, host::os::OpenFor::kReading);
  uint8_t bytes[kColourSchemeBytes];
  if (!ReadRecord(f.fd, bytes) || !UnpackColourScheme(bytes, f.scheme)) {
    CloseColourScheme(f);
    return false;
  }
  return true;
}

void ApplyOfferedColourScheme(ColourSchemeFile& f) {
  if (f.fd < 0) return;
  std::copy(std::begin(f.scheme), std::end(f.scheme), std::begin(ColourTable));
}

void CloseColourScheme(ColourSchemeFile& f) {
  Close(f.fd);
}

void SaveColourScheme() {
  uint8_t bytes[kColourSchemeBytes];
  PackColourScheme(ColourTable, bytes);
  RewriteSavedFile(kColourSchemeName, bytes);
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
void ReadBestTimes(int fd, RecordTable& table) {
  DefaultRecordTable(table);
  uint8_t bytes[kBestTimesBytes];
  if (ReadRecord(fd, bytes)) UnpackBestTimes(bytes, table);
}

}  // namespace

void ReadBestTimesForDisplay(RecordTable& table) {
  int fd = OpenSaved(kBestTimesName, host::os::OpenFor::kReading);
  ReadBestTimes(fd, table);
  Close(fd);
}

// Something in the name's place that cannot be opened for update (a
// write-protected file, a folder, a FIFO) is never replaced.
bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table) {
  f.fd = OpenSaved(kBestTimesName, host::os::OpenFor::kUpdate);
  if (f.fd >= 0) {
    ReadBestTimes(f.fd, table);
    return true;
  }
  MakeSavedFolder();
  f.fd = OpenSaved(kBestTimesName, host::os::OpenFor::kCreating);
  // A link to nowhere was a file that could be created: the empty file takes
  // the link's place instead of appearing at its target.
  if (f.fd < 0 && IsLink(kBestTimesName)) {
    ReplaceSavedFile(kBestTimesName, {nullptr, 0, nullptr, 0});
    f.fd = OpenSaved(kBestTimesName, host::os::OpenFor::kUpdate);
  }
  if (f.fd < 0) return false;
  DefaultRecordTable(table);
  return true;
}

void StoreBestTimes(BestTimesFile& f, const RecordTable& table) {
  if (f.fd < 0) return;
  uint8_t bytes[kBestTimesBytes];
  PackBestTimes(table, bytes);
  ReplaceSavedFile(kBestTimesName, {bytes, kBestTimesBytes, &f.fd, kBestTimesBytes});
}

void CloseBestTimes(BestTimesFile& f) {
  Close(f.fd);
}
