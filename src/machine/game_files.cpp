/*
 * Settles two folder prefixes in one shared record and joins a prefix to a file name. An empty
 * prefix means the current directory, so each early return after the reset leaves usable values.
 */
#include "machine/game_files.h"

#include <cstring>

#include "platform/backend.h"

FileFolders Folders;

namespace {

// A path that does not fit, or that is not a folder's, leaves it unused.
bool Keep(const char* path, char (&folder)[kFolderCapacity]) {
  const size_t length = strnlen(path, kFolderCapacity);
  if (length == 0 || length >= kFolderCapacity || path[length - 1] != '/') return false;
  std::memcpy(folder, path, length + 1);
  return true;
}

}  // namespace

void ResetFileFolders() {
  Folders.pictures[0] = '\0';
  Folders.saved[0] = '\0';
}

void DecideFileFolders(bool (*holdsPictures)(const char* folder)) {
  ResetFileFolders();
  if (holdsPictures("")) return;
  platform::Backend& machine = platform::CurrentBackend();
  char installed[kFolderCapacity];
  if (!machine.InstalledPicturesFolder(installed, sizeof installed)) return;
  // Stopping when Keep fails leaves both prefixes empty, so pictures from the current directory
  // are not paired with the player's folder.
  if (!holdsPictures(installed) || !Keep(installed, Folders.pictures)) return;
  char player[kFolderCapacity];
  if (machine.PlayerFilesFolder(player, sizeof player)) Keep(player, Folders.saved);
}

void PathInFolder(const char* folder, const char* name, char (&path)[kPathCapacity]) {
  // Clipping to 4095 and 31 characters puts the zero at index 4126 at most, inside the 4128 bytes.
  const size_t folderLength = strnlen(folder, kFolderCapacity - 1);
  const size_t nameLength = strnlen(name, kFileNameRoom - 1);
  std::memcpy(path, folder, folderLength);
  std::memcpy(path + folderLength, name, nameLength);
  path[folderLength + nameLength] = '\0';
}
