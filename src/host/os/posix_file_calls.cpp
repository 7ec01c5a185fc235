#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/os/file_calls.h"

namespace host::os {

int OpenRegularFile(const char* path, OpenFor how) {
  const int flags = how == OpenFor::kReading  ? O_RDONLY
                    : how == OpenFor::kUpdate ? O_RDWR
                                              : O_RDWR | O_CREAT | O_EXCL;
  const int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool CloseFile(int& fd) {
  const bool closed = fd < 0 || close(fd) == 0;
  fd = -1;
  return closed;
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

bool WriteWhole(int fd, const void* bytes, size_t size) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  while (size > 0) {
    const ssize_t put = write(fd, at, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

long ReadAt(int fd, void* bytes, size_t size, uint64_t offset) {
  for (;;) {
    const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    return static_cast<long>(got);
  }
}

bool IsRegularFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool IsLink(const char* path) {
  struct stat info;
  return lstat(path, &info) == 0 && S_ISLNK(info.st_mode);
}

bool MayWrite(const char* path) {
  return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

void MakeFolders(const char* folder) {
  char path[4096];
  if (std::snprintf(path, sizeof path, "%s", folder) >= static_cast<int>(sizeof path)) return;
  for (char* slash = std::strchr(path + 1, '/'); slash != nullptr;
       slash = std::strchr(slash + 1, '/')) {
    *slash = '\0';
    if (mkdir(path, 0700) != 0 && errno != EEXIST) return;
    *slash = '/';
  }
}

namespace {

// The folder itself, for the calls that take a folder.
const char* FolderOrCurrent(const char* folder) {
  return folder[0] != '\0' ? folder : ".";
}

// Where the file system can hold a nameless file, the new content has no
// name until it is whole; elsewhere it has spare's name until then. spare is
// the same for every game, so one left by a game killed at that moment goes
// with the next write of the file.
struct NewContent {
  int fd = -1;
  bool named = false;
};

NewContent StartNewContent(const char* folder, const char* spare) {
  NewContent out;
  unlink(spare);
  // The nameless file is named through its entry in /proc.
  if (access("/proc/self/fd", X_OK) == 0)
    out.fd = open(FolderOrCurrent(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (out.fd >= 0) return out;
  out.named = true;
  out.fd = open(spare, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  return out;
}

// The replaced file keeps its permissions, as a file cut and rewritten does.
void KeepPermissions(int fd, const char* target) {
  struct stat old;
  if (lstat(target, &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
}

bool NameNewContent(NewContent& content, const char* target, const char* spare) {
  if (!content.named) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", content.fd);
    if (linkat(AT_FDCWD, self, AT_FDCWD, spare, AT_SYMLINK_FOLLOW) != 0) return false;
    content.named = true;
  }
  return rename(spare, target) == 0;
}

// The folder's entry is made to last as well as the file's bytes.
void SyncFolder(const char* folder) {
  const int fd = open(FolderOrCurrent(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReplaceWhole(const char* folder, const char* target, const char* spare, FillContent fill,
                  void* context) {
  NewContent content = StartNewContent(folder, spare);
  if (content.fd < 0) return false;
  KeepPermissions(content.fd, target);
  const bool whole = fill(content.fd, context) && fsync(content.fd) == 0;
  const bool replaced = whole && NameNewContent(content, target, spare);
  close(content.fd);
  if (!replaced && content.named) unlink(spare);
  if (replaced) SyncFolder(folder);
  return replaced;
}

}  // namespace host::os
