#include "store/saved_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "pc/power_switch.h"
#include "pc/services/game_files.h"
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

// The folder itself, for the calls that take a folder.
const char* SavedFolder() {
  return Folders.saved[0] != '\0' ? Folders.saved : ".";
}

int OpenSaved(const char* name, int flags, unsigned mode = 0) {
  return OpenRegularFile(PathOf(name).text, flags, mode);
}

void Close(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Reads one record from the start; what follows it is no part of it.
template <int N>
bool ReadRecord(int fd, uint8_t (&bytes)[N]) {
  return fd >= 0 && ReadWhole(fd, bytes, N);
}

// The player's folder is made, with its missing parents, for the first file
// written there; the current directory always exists.
void MakeSavedFolder() {
  if (Folders.saved[0] == '\0') return;
  char path[kFolderCapacity];
  std::memcpy(path, Folders.saved, sizeof path);
  for (char* slash = std::strchr(path + 1, '/'); slash != nullptr;
       slash = std::strchr(slash + 1, '/')) {
    *slash = '\0';
    if (mkdir(path, 0700) != 0 && errno != EEXIST) return;
    *slash = '/';
  }
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t put = write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// Everything from offset on in one file appended to another.
bool CopyRest(int from, off_t offset, int to) {
  uint8_t chunk[4096];
  for (;;) {
    const ssize_t got = pread(from, chunk, sizeof chunk, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, chunk, static_cast<size_t>(got))) return false;
    offset += got;
  }
}

// The new content of a saved file is written beside it, into a file that gets
// its name only once it is whole, so the name always holds the old content or
// the new. Where the file system cannot hold a nameless file, the new one has
// a hidden name of its own until it is complete. The hidden name is the same
// for every game, so one left by a game killed at that moment goes with the
// next write of the file.
struct NewContent {
  int fd = -1;
  bool named = false;
  SavedPath spare;
};

NewContent StartNewContent(const char* name) {
  NewContent out;
  char hidden[kFileNameRoom];
  std::snprintf(hidden, sizeof hidden, ".%s.new", name);
  out.spare = PathOf(hidden);
  unlink(out.spare.text);
  // The nameless file is named through its entry in /proc.
  if (access("/proc/self/fd", X_OK) == 0)
    out.fd = open(SavedFolder(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (out.fd >= 0) return out;
  out.named = true;
  out.fd = open(out.spare.text, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  return out;
}

// The replaced file keeps its permissions, as a file cut and rewritten does.
void KeepPermissions(int fd, const SavedPath& target) {
  struct stat old;
  if (lstat(target.text, &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
}

bool NameNewContent(NewContent& content, const SavedPath& target) {
  if (!content.named) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", content.fd);
    if (linkat(AT_FDCWD, self, AT_FDCWD, content.spare.text, AT_SYMLINK_FOLLOW) != 0) return false;
    content.named = true;
  }
  return rename(content.spare.text, target.text) == 0;
}

// The folder's entry is made to last as well as the file's bytes.
void SyncSavedFolder() {
  const int folder = open(SavedFolder(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// Replaces the named saved file by bytes, followed by what lies past offset
// tailOffset in tailFrom when that is a descriptor. A link in the file's place
// is replaced, never written through. A failure leaves the file as it was
// and no other file behind.
void ReplaceSavedFile(const char* name, const uint8_t* bytes, size_t size, int tailFrom = -1,
                      off_t tailOffset = 0) {
  platform::WriteGuard guard;
  MakeSavedFolder();
  const SavedPath target = PathOf(name);
  NewContent content = StartNewContent(name);
  if (content.fd < 0) return;
  KeepPermissions(content.fd, target);
  const bool whole = WriteAll(content.fd, bytes, size) &&
                     (tailFrom < 0 || CopyRest(tailFrom, tailOffset, content.fd)) &&
                     fsync(content.fd) == 0;
  const bool replaced = whole && NameNewContent(content, target);
  close(content.fd);
  if (!replaced && content.named) unlink(content.spare.text);
  if (replaced) SyncSavedFolder();
}

bool IsLink(const char* name) {
  struct stat info;
  return lstat(PathOf(name).text, &info) == 0 && S_ISLNK(info.st_mode);
}

// A write-protected file is left as it is, as when it could not be opened
// for writing; a missing one may be created.
bool MayRewrite(const char* name) {
  return faccessat(AT_FDCWD, PathOf(name).text, W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

template <int N>
void RewriteSavedFile(const char* name, const uint8_t (&bytes)[N]) {
  if (MayRewrite(name)) ReplaceSavedFile(name, bytes, N);
}

}  // namespace

void ReadSettings() {
  uint8_t bytes[kSettingsBytes];
  int fd = OpenSaved(kSettingsName, O_RDONLY);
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
  f.fd = OpenSaved(kColourSchemeName, O_RDONLY);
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
  int fd = OpenSaved(kBestTimesName, O_RDONLY);
  ReadBestTimes(fd, table);
  Close(fd);
}

// Something in the name's place that cannot be opened for update (a
// write-protected file, a folder, a FIFO) is never replaced.
bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table) {
  f.fd = OpenSaved(kBestTimesName, O_RDWR);
  if (f.fd >= 0) {
    ReadBestTimes(f.fd, table);
    return true;
  }
  MakeSavedFolder();
  f.fd = OpenSaved(kBestTimesName, O_RDWR | O_CREAT | O_EXCL, 0666);
  // A link to nowhere was a file that could be created: the empty file takes
  // the link's place instead of appearing at its target.
  if (f.fd < 0 && errno == EEXIST && IsLink(kBestTimesName)) {
    ReplaceSavedFile(kBestTimesName, nullptr, 0);
    f.fd = OpenSaved(kBestTimesName, O_RDWR);
  }
  if (f.fd < 0) return false;
  DefaultRecordTable(table);
  return true;
}

void StoreBestTimes(BestTimesFile& f, const RecordTable& table) {
  if (f.fd < 0) return;
  uint8_t bytes[kBestTimesBytes];
  PackBestTimes(table, bytes);
  ReplaceSavedFile(kBestTimesName, bytes, kBestTimesBytes, f.fd, kBestTimesBytes);
}

void CloseBestTimes(BestTimesFile& f) {
  Close(f.fd);
}
