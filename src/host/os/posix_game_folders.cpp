#include <cstdio>
#include <cstdlib>

#include "host/os/game_folders.h"

#ifndef GAME_DATA_FROM_BIN
#define GAME_DATA_FROM_BIN "../share/zandovelix/"
#endif

namespace host::os {

// Installed beside the program's folder, as the install step lays it out.
bool InstalledPicturesFolder(const char* programFolder, char* path, size_t size) {
  const int length = std::snprintf(path, size, "%s%s", programFolder, GAME_DATA_FROM_BIN);
  return length > 0 && static_cast<size_t>(length) < size;
}

// The folder that the base directory rules give for the game's data. A
// relative XDG_DATA_HOME is no data folder and is passed over.
bool PlayerFilesFolder(char* path, size_t size) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  int length = -1;
  if (data && data[0] == '/') {
    length = std::snprintf(path, size, "%s/zandovelix/", data);
  } else if (home && home[0] != '\0') {
    length = std::snprintf(path, size, "%s/.local/share/zandovelix/", home);
  }
  return length > 0 && static_cast<size_t>(length) < size;
}

// The folder the game was started in decides: a game folder there is played.
void SettleCurrentFolder(const char*) {}

}  // namespace host::os
