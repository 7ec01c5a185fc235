// What both desktop backends (the SDL window and the Wayland window) take
// from the desktop the same way: the standard output, and where the
// installed pictures and the player's files are.
#pragma once

#include <cstddef>

namespace platform {

void HostWriteStdout(const char* utf8, size_t size);
// As Backend's InstalledPicturesFolder and PlayerFilesFolder.
bool HostInstalledPicturesFolder(char* path, size_t size);
bool HostPlayerFilesFolder(char* path, size_t size);

}  // namespace platform
