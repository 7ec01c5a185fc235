#include "host/sdl/host_services.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

void HostWriteStdout(const char* utf8, size_t size) {
  std::fwrite(utf8, 1, size, stdout);
  std::fflush(stdout);
}

#ifndef GAME_DATA_FROM_BIN
#define GAME_DATA_FROM_BIN "../share/zandovelix/"
#endif

// Installed beside the executable's folder, as the install step lays it out.
bool HostInstalledPicturesFolder(char* path, size_t size) {
  char* bin = SDL_GetBasePath();
  if (!bin) return false;
  const int length = std::snprintf(path, size, "%s%s", bin, GAME_DATA_FROM_BIN);
  SDL_free(bin);
  return length > 0 && static_cast<size_t>(length) < size;
}

// The folder that SDL_GetPrefPath("", "zandovelix") names, worked out
// without creating it: that happens when a file is first written there. A
// relative XDG_DATA_HOME is no data folder and is passed over.
bool HostPlayerFilesFolder(char* path, size_t size) {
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

}  // namespace platform
