/* Built only for the fault tests and loaded with LD_PRELOAD: holds the
 * game's writes of its saved files open, so that a signal or a closed window
 * can arrive in the middle of one. A write into NIVELL, COLORS or ALTES (by
 * write or pwrite, or by the flush of fclose), or a rename onto one of them, first creates the file named by
 * HOLD_MARK (so the test knows the write has begun) and then waits HOLD_SECONDS before going on; a
 * signal that is caught does not shorten the wait. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int IsSavedFile(const char* path) {
  const char* slash = strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  return strcmp(name, "NIVELL") == 0 || strcmp(name, "COLORS") == 0 || strcmp(name, "ALTES") == 0;
}

static void Hold(void) {
  const char* mark = getenv("HOLD_MARK");
  const char* seconds = getenv("HOLD_SECONDS");
  if (!mark || !seconds) return;
  const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
  struct timespec left = {atoi(seconds), 0};
  while (nanosleep(&left, &left) != 0) {
  }
}

static void HoldOnSavedFile(int fd) {
  char link[64], path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = fd > 2 ? readlink(link, path, sizeof path - 1) : -1;
  if (length <= 0) return;
  path[length] = '\0';
  if (IsSavedFile(path)) Hold();
}

/* A record written over the start of the old file, where no new file fits. */
ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
  static ssize_t (*real)(int, const void*, size_t, off_t);
  if (!real) real = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
  HoldOnSavedFile(fd);
  return real(fd, bytes, size, at);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off_t at) {
  return pwrite(fd, bytes, size, at);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  static ssize_t (*real)(int, const void*, size_t);
  if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  HoldOnSavedFile(fd);
  return real(fd, bytes, size);
}

int fclose(FILE* file) {
  static int (*real)(FILE*);
  if (!real) real = (int (*)(FILE*))dlsym(RTLD_NEXT, "fclose");
  const int fd = fileno(file);
  if ((fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY) HoldOnSavedFile(fd);
  return real(file);
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  if (IsSavedFile(to)) Hold();
  return real(from, to);
}
