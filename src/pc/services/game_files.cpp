#include "pc/services/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "pc/backend.h"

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
  platform::Backend& host = platform::CurrentBackend();
  char installed[kFolderCapacity];
  if (!host.InstalledPicturesFolder(installed, sizeof installed)) return;
  if (!holdsPictures(installed) || !Keep(installed, Folders.pictures)) return;
  char player[kFolderCapacity];
  if (host.PlayerFilesFolder(player, sizeof player)) Keep(player, Folders.saved);
}

void PathInFolder(const char* folder, const char* name, char (&path)[kPathCapacity]) {
  const size_t folderLength = strnlen(folder, kFolderCapacity - 1);
  const size_t nameLength = strnlen(name, kFileNameRoom - 1);
  std::memcpy(path, folder, folderLength);
  std::memcpy(path + folderLength, name, nameLength);
  path[folderLength + nameLength] = '\0';
}

int OpenRegularFile(const char* path, int flags, unsigned mode) {
  const int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool ReadWhole(int fd, void* bytes, size_t size) {
  auto* at = static_cast<unsigned char*>(bytes);
  while (size > 0) {
    const ssize_t got = read(fd, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}
