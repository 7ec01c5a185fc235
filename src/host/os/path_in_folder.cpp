/*
 * Joins folder and name, each cut to its own limit.
 */
#include <cstring>

#include "host/os/os_files.h"

namespace os {

void PathInFolder(const char* folder, const char* name, char (&path)[kPathCapacity]) {
  const size_t folderLength = strnlen(folder, kFolderCapacity - 1);
  const size_t nameLength = strnlen(name, kFileNameRoom - 1);
  std::memcpy(path, folder, folderLength);
  std::memcpy(path + folderLength, name, nameLength);
  // The zero lands at index 4095 + 31 = 4126 at most, inside the 4128 bytes.
  path[folderLength + nameLength] = '\0';
}

}  // namespace os
