/*
 * Asks the C library for absolute folder paths.
 */
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "host/os/os_folders.h"

namespace os {

bool CurrentFolder(char* path, size_t size) {
  return getcwd(path, size) != nullptr;
}

bool ResolvedPath(const char* path, char* resolved, size_t size) {
  // realpath takes no buffer size, so a PATH_MAX array receives its result before the length
  // check.
  char whole[PATH_MAX];
  if (!realpath(path, whole)) return false;
  const size_t length = std::strlen(whole);
  if (length >= size) return false;
  std::memcpy(resolved, whole, length + 1);
  return true;
}

}  // namespace os
