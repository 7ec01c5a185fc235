// Where an installed game's pictures are and where the player's own files go,
// given the folder of the running program (ending in '/'). Each fills path
// with a folder ending in '/' and says whether it could.
#pragma once

#include <cstddef>

namespace host::os {

bool InstalledPicturesFolder(const char* programFolder, char* path, size_t size);
// Worked out without creating it: that happens when a file is first written.
bool PlayerFilesFolder(char* path, size_t size);
// Called once before the folders are decided: makes the current folder the
// one the game's folders are decided from, where the host has a rule for it.
void SettleCurrentFolder(const char* programFolder);

}  // namespace host::os
