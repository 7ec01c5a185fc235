/*
 * The test program's own open, open64, fsync and flock stand in front of the C library's and pass
 * each call on to the real function unless a fault applies. The faults are switched through
 * globals, which the wrappers read at every call. A child made by fork starts with its parent's
 * switches, and what it then sets stays in that child.
 */
#include "file_system_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

namespace {

bool g_refuseNameless = false;
bool g_refuseFolderLocks = false;
// Below zero while no fsync is to be held.
int g_heldPipe = -1;
int g_releasePipe = -1;

template <class Function>
Function Real(const char* name) {
  // RTLD_NEXT looks past this program's definitions; finding the wrapper again would make it call
  // itself without end.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The mode argument is there only when a file may be created.
int OpenWith(const char* realName, const char* path, int flags, va_list& rest) {
  using OpenFunction = int (*)(const char*, int, ...);
  static OpenFunction realOpen = Real<OpenFunction>("open");
  static OpenFunction realOpen64 = Real<OpenFunction>("open64");
  // Index 4 is the terminating zero in "open" and the digit 6 in "open64".
  const OpenFunction real = realName[4] == '6' ? realOpen64 : realOpen;
  // O_TMPFILE includes the bit of O_DIRECTORY, so all its bits must match; otherwise opening a
  // plain folder would count as making a nameless file.
  const bool hasMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = hasMode ? static_cast<mode_t>(va_arg(rest, unsigned)) : 0;
  if (g_refuseNameless && (flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return real(path, flags, mode);
}

}  // namespace

namespace file_system_faults {

void RefuseNamelessFiles(bool refuse) {
  g_refuseNameless = refuse;
}

void RefuseFolderLocks(bool refuse) {
  g_refuseFolderLocks = refuse;
}

void HoldNextFsync(int heldPipe, int releasePipe) {
  g_heldPipe = heldPipe;
  g_releasePipe = releasePipe;
}

}  // namespace file_system_faults

extern "C" int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWith("open", path, flags, rest);
  va_end(rest);
  return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenWith("open64", path, flags, rest);
  va_end(rest);
  return fd;
}

extern "C" int fsync(int fd) {
  using FsyncFunction = int (*)(int);
  static FsyncFunction real = Real<FsyncFunction>("fsync");
  if (g_heldPipe >= 0) {
    const int held = g_heldPipe;
    // Cleared before the wait, so one request holds one fsync and later calls go straight through.
    g_heldPipe = -1;
    char byte = 'h';
    (void)!write(held, &byte, 1);
    // A byte or the end of the pipe ends the wait; a read interrupted by a signal is repeated.
    while (read(g_releasePipe, &byte, 1) < 0 && errno == EINTR) {
    }
  }
  return real(fd);
}

// NFS turns flock into a lock of the whole file, which needs the file open
// for writing: a folder, open for reading, cannot be locked there.
extern "C" int flock(int fd, int operation) {
  using FlockFunction = int (*)(int, int);
  static FlockFunction real = Real<FlockFunction>("flock");
  struct stat seen;
  if (g_refuseFolderLocks && fstat(fd, &seen) == 0 && S_ISDIR(seen.st_mode)) {
    errno = EBADF;
    return -1;
  }
  return real(fd, operation);
}
