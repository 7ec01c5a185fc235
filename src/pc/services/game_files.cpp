/*
 * Decides where pictures and saved files live and keeps the answer in the shared Folders record.
 * DecideFileFolders clears that record first, so each early return leaves both folders reset.
 */
#include "pc/services/game_files.h"

#include <cstring>

#include "pc/backend.h"

FileFolders Folders;

namespace {

// A path that does not fit, or that is not a folder's, leaves it unused.
bool Keep(const char* path, char (&folder)[kFolderCapacity]) {
  const size_t length = strnlen(path, kFolderCapacity);
  // The length is tested for zero before the last character is read, and a path filling the whole
  // array is refused because its terminator would not fit.
  if (length == 0 || length >= kFolderCapacity || path[length - 1] != '/') return false;
  std::memcpy(folder, path, length + 1);
  return true;
}

}  // namespace

void ResetFileFolders() {
  Folders.pictures[0] = '\0';
  Folders.saved[0] = '\0';
  Folders.savedNowhere = false;
}

void DecideFileFolders(bool (*holdsPictures)(const char* folder)) {
  ResetFileFolders();
  if (holdsPictures("")) return;
  platform::Backend& host = platform::CurrentBackend();
  char installed[kFolderCapacity];
  if (!host.InstalledPicturesFolder(installed, sizeof installed)) return;
  if (!holdsPictures(installed) || !Keep(installed, Folders.pictures)) return;
  char player[kFolderCapacity];
  Folders.savedNowhere =
      !host.PlayerFilesFolder(player, sizeof player) || !Keep(player, Folders.saved);
}

bool OpenPicture(const char* path, GameFile& file) {
  return os::OpenForReading(path, os::Links::kFollow, file);
}
