// The files on POSIX systems: Linux, and the browser's file system through
// emscripten's libc.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/os/os_files.h"

namespace os {
namespace {

struct Path {
  char text[kPathCapacity];
};

Path Join(const char* folder, const char* name) {
  Path path;
  PathInFolder(folder, name, path.text);
  return path;
}

// The folder itself, for the calls that take a folder.
const char* FolderOrHere(const char* folder) {
  return folder[0] != '\0' ? folder : ".";
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the regular file seen at the path, never through a link, and only
// when it is still the file that was seen.
int OpenSeenFile(const char* path, const struct stat& seen, int flags) {
  const int fd = open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened;
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !SameFile(opened, seen)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size, off_t at) {
  while (size > 0) {
    const ssize_t put = pwrite(fd, bytes, size, at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<size_t>(put);
    at += put;
  }
  return true;
}

bool IsRoot() {
  return geteuid() == 0;
}

// A folder made or a file created by root in a player's folder belongs to the
// player, who could not rewrite it otherwise.
void GiveToOwnerOf(int fd, const char* folder) {
  struct stat owner;
  if (!IsRoot() || stat(FolderOrHere(folder), &owner) != 0 || owner.st_uid == 0) return;
  (void)!fchown(fd, owner.st_uid, owner.st_gid);
}

void SyncFolder(const char* folder) {
  const int fd = open(FolderOrHere(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A hidden name of the file's own beside it: the process number and a try
// count, taken only while free, so no two games ever share one.
Path HiddenName(const char* folder, const char* name, int attempt) {
  char own[kFileNameRoom];
  std::snprintf(own, sizeof own, ".%s.%x.%x", name, static_cast<unsigned>(getpid()) & 0xFFFFFFu,
                static_cast<unsigned>(attempt));
  return Join(folder, own);
}

constexpr int kHiddenNameTries = 64;

// Lower-case hexadecimal digits from `from` up to `to`, at least one.
bool IsHex(const char* from, const char* to) {
  if (from == to) return false;
  for (; from < to; ++from)
    if (!((*from >= '0' && *from <= '9') || (*from >= 'a' && *from <= 'f'))) return false;
  return true;
}

// Whether entry is a hidden name HiddenName gives for name.
bool IsHiddenNameOf(const char* entry, const char* name) {
  const size_t nameLength = std::strlen(name);
  if (entry[0] != '.' || std::strncmp(entry + 1, name, nameLength) != 0) return false;
  const char* pid = entry + 1 + nameLength;
  if (*pid++ != '.') return false;
  const char* dot = std::strchr(pid, '.');
  return dot != nullptr && IsHex(pid, dot) && IsHex(dot + 1, dot + 1 + std::strlen(dot + 1));
}

int CreateHiddenFile(const char* folder, const char* name, Path& hidden) {
  for (int attempt = 0; attempt < kHiddenNameTries; ++attempt) {
    hidden = HiddenName(folder, name, attempt);
    const int fd = open(hidden.text, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new content is written into a file that gets a name only once it is
// whole (through its entry in /proc where the file system can hold a nameless
// file), or else under its hidden name.
struct NewFile {
  int fd = -1;
  bool named = false;
  Path hidden;
};

NewFile StartNewFile(const char* folder, const char* name) {
  NewFile out;
#ifdef O_TMPFILE
  if (access("/proc/self/fd", X_OK) == 0)
    out.fd = open(FolderOrHere(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (out.fd >= 0) return out;
#endif
  out.fd = CreateHiddenFile(folder, name, out.hidden);
  out.named = out.fd >= 0;
  return out;
}

bool NameNewFile(NewFile& file, const char* folder, const char* name, const Path& target) {
  char self[32];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", file.fd);
  for (int attempt = 0; !file.named && attempt < kHiddenNameTries; ++attempt) {
    file.hidden = HiddenName(folder, name, attempt);
    if (linkat(AT_FDCWD, self, AT_FDCWD, file.hidden.text, AT_SYMLINK_FOLLOW) == 0) {
      file.named = true;
    } else if (errno != EEXIST) {
      return false;
    }
  }
  return file.named && rename(file.hidden.text, target.text) == 0;
}

// The old file's owner, group and mode, or for a new file the folder's owner
// when root writes it.
bool TakeOver(int fd, const char* folder, const struct stat* old) {
  if (old == nullptr) {
    GiveToOwnerOf(fd, folder);
    return true;
  }
  return fchown(fd, old->st_uid, old->st_gid) == 0 && fchmod(fd, old->st_mode & 07777) == 0;
}

bool Replace(const char* folder, const char* name, const uint8_t* bytes, size_t size,
             const struct stat* old) {
  const Path target = Join(folder, name);
  NewFile file = StartNewFile(folder, name);
  if (file.fd < 0) return false;
  const bool whole =
      TakeOver(file.fd, folder, old) && WriteAll(file.fd, bytes, size, 0) && fsync(file.fd) == 0;
  const bool replaced = whole && NameNewFile(file, folder, name, target);
  close(file.fd);
  if (!replaced && file.named) unlink(file.hidden.text);
  if (replaced) SyncFolder(folder);
  return replaced;
}

bool WriteInPlace(const char* path, const struct stat& seen, const uint8_t* bytes, size_t size) {
  const int fd = OpenSeenFile(path, seen, O_WRONLY);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes, size, 0) && fsync(fd) == 0;
  return close(fd) == 0 && written;
}

bool MayWrite(const char* path) {
  return faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

// base + rest + "/" + game + "/" into path, when base is absolute and the
// whole fits.
bool TakeAbsolute(const char* base, const char* rest, const char* game, char* path, size_t size) {
  if (base == nullptr || base[0] != '/') return false;
  const int length = std::snprintf(path, size, "%s%s/%s/", base, rest, game);
  return length > 0 && static_cast<size_t>(length) < size;
}

// A folder that root makes belongs to the owner of the folder above it (path
// up to end, which is the new folder's closing slash).
void GiveFolderToParentsOwner(char* path, char* end) {
  if (!IsRoot()) return;
  char* parentEnd = end;
  while (parentEnd > path && parentEnd[-1] != '/') --parentEnd;
  const char kept = *parentEnd;
  *parentEnd = '\0';
  struct stat parent;
  const bool known = stat(parentEnd > path ? path : ".", &parent) == 0;
  *parentEnd = kept;
  *end = '\0';
  if (known && parent.st_uid != 0) (void)!chown(path, parent.st_uid, parent.st_gid);
  *end = '/';
}

}  // namespace

bool OpenForReading(const char* path, Links links, File& file) {
  file.handle = -1;
  struct stat seen;
  const int looked = links == Links::kFollow ? stat(path, &seen) : lstat(path, &seen);
  if (looked != 0 || !S_ISREG(seen.st_mode)) return false;
  if (links == Links::kNever) {
    file.handle = OpenSeenFile(path, seen, O_RDONLY);
    return file.handle >= 0;
  }
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat opened;
  if (fd >= 0 && (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))) {
    close(fd);
    return false;
  }
  file.handle = fd;
  return fd >= 0;
}

bool ReadWhole(const File& file, void* bytes, size_t size) {
  auto* at = static_cast<unsigned char*>(bytes);
  while (size > 0) {
    const ssize_t got = read(file.handle, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

bool Close(File& file) {
  if (file.handle < 0) return true;
  const bool closed = close(file.handle) == 0;
  file.handle = -1;
  return closed;
}

bool IsRegularFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

Place PlaceOf(const char* folder, const char* name) {
  const Path path = Join(folder, name);
  struct stat info;
  if (lstat(path.text, &info) != 0) return errno == ENOENT ? Place::kFree : Place::kProtected;
  if (S_ISLNK(info.st_mode)) return Place::kFree;
  if (S_ISDIR(info.st_mode) || !MayWrite(path.text)) return Place::kProtected;
  return S_ISREG(info.st_mode) ? Place::kWritableFile : Place::kWritableOther;
}

Written WriteFileContent(const char* folder, const char* name, const uint8_t* bytes, size_t size) {
  const Path path = Join(folder, name);
  const Place place = PlaceOf(folder, name);
  if (place == Place::kProtected) return Written::kNothing;
  struct stat old;
  const bool regular = place == Place::kWritableFile && lstat(path.text, &old) == 0;
  if (Replace(folder, name, bytes, size, regular ? &old : nullptr)) return Written::kReplaced;
  if (regular && WriteInPlace(path.text, old, bytes, size)) return Written::kInPlace;
  return Written::kNothing;
}

bool CreateEmptyFile(const char* folder, const char* name) {
  const Path path = Join(folder, name);
  Place place = PlaceOf(folder, name);
  if (place == Place::kFree) {
    const int fd = open(path.text, O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      GiveToOwnerOf(fd, folder);
      close(fd);
    } else if (errno == EEXIST) {
      Replace(folder, name, nullptr, 0, nullptr);  // a link gives way
    }
    place = PlaceOf(folder, name);
  }
  return place == Place::kWritableFile;
}

namespace {

// The file whose lock stands for the folder's where a folder cannot be
// locked. Its name is no saved file's, nor one of their new files'.
constexpr char kLockFileName[] = ".lock";

bool TakeLock(int fd) {
  int locked;
  do {
    locked = flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

// A network file system (NFS) locks only files open for writing, so the
// folder itself cannot be locked there; every game on it then locks the
// folder's lock file instead, made when missing and never a link.
int LockedLockFile(const char* folder) {
  const int fd =
      open(Join(folder, kLockFileName).text, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat seen;
  if (fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode) || !TakeLock(fd)) {
    close(fd);
    return -1;
  }
  GiveToOwnerOf(fd, folder);
  return fd;
}

}  // namespace

void LockFolder(const char* folder, FolderLock& lock) {
  lock.handle = open(FolderOrHere(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.handle < 0) return;
  if (TakeLock(lock.handle)) return;
  const bool folderUnlockable =
      errno == EBADF || errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL;
  UnlockFolder(lock);
  if (folderUnlockable) lock.handle = LockedLockFile(folder);
}

void UnlockFolder(FolderLock& lock) {
  if (lock.handle >= 0) close(lock.handle);
  lock.handle = -1;
}

void RemoveLeftNewFiles(const FolderLock& lock, const char* folder, const char* name) {
  if (lock.handle < 0) return;
  DIR* entries = opendir(FolderOrHere(folder));
  if (entries == nullptr) return;
  while (const dirent* entry = readdir(entries)) {
    if (IsHiddenNameOf(entry->d_name, name)) unlink(Join(folder, entry->d_name).text);
  }
  closedir(entries);
}

bool MakeFolder(const char* folder) {
  if (folder[0] == '\0') return true;
  char path[kFolderCapacity];
  const size_t length = strnlen(folder, kFolderCapacity - 1);
  std::memcpy(path, folder, length);
  path[length] = '\0';
  for (char* slash = std::strchr(path + 1, '/'); slash != nullptr;
       slash = std::strchr(slash + 1, '/')) {
    *slash = '\0';
    const bool made = mkdir(path, 0700) == 0;
    if (!made && errno != EEXIST) return false;
    *slash = '/';
    if (made) GiveFolderToParentsOwner(path, slash);
  }
  struct stat made;
  return stat(path, &made) == 0 && S_ISDIR(made.st_mode);
}

bool PlayerDataFolder(const char* game, char* path, size_t size) {
  if (TakeAbsolute(std::getenv("XDG_DATA_HOME"), "", game, path, size)) return true;
  if (TakeAbsolute(std::getenv("HOME"), "/.local/share", game, path, size)) return true;
  const struct passwd* entry = getpwuid(getuid());
  return entry != nullptr && TakeAbsolute(entry->pw_dir, "/.local/share", game, path, size);
}

bool InstalledDataFolder(const char* dataFromProgram, char* path, size_t size) {
  char program[kFolderCapacity];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return false;
  program[length] = '\0';
  char* slash = std::strrchr(program, '/');
  if (slash == nullptr) return false;
  slash[1] = '\0';
  const int written = std::snprintf(path, size, "%s%s", program, dataFromProgram);
  return written > 0 && static_cast<size_t>(written) < size;
}

}  // namespace os
