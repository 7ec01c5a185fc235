#include "host/sdl/host_services.h"

#include <cstdio>

#include "host/os/os_files.h"

namespace platform {

void HostWriteStdout(const char* utf8, size_t size) {
  std::fwrite(utf8, 1, size, stdout);
  std::fflush(stdout);
}

// Installed where a distribution keeps a game's data, beside the programs'
// folder as the install step lays it out.
bool HostInstalledPicturesFolder(char* path, size_t size) {
  return os::InstalledDataFolder(GAME_DATA_FROM_BIN, path, size);
}

// Made when a file is first written there.
bool HostPlayerFilesFolder(char* path, size_t size) {
  return os::PlayerDataFolder("zandovelix", path, size);
}

}  // namespace platform
