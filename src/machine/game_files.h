// Where the game's files are and how they are opened. The pictures' folder
// and the saved files' folder are decided once at start-up: both are the
// current directory for a game folder (one that holds the three picture
// files), otherwise the installed pictures and the player's own folder.
#pragma once

#include <cstddef>

// A folder path ending in '/', or empty for the current directory.
constexpr size_t kFolderCapacity = 4096;
// Room for the longest file name the game makes in a folder, with its zero.
constexpr size_t kFileNameRoom = 32;
constexpr size_t kPathCapacity = kFolderCapacity + kFileNameRoom;

struct FileFolders {
  char pictures[kFolderCapacity];
  char saved[kFolderCapacity];
};
extern FileFolders Folders;

// Both folders back to the current directory.
void ResetFileFolders();
// The current directory when it holds the pictures; else the installed
// pictures' folder when it does, with the player's folder for the saved
// files (the current directory when there is none); else the current
// directory, where the pictures are then missing.
void DecideFileFolders(bool (*holdsPictures)(const char* folder));

// folder + name; name is at most kFileNameRoom - 1 characters.
void PathInFolder(const char* folder, const char* name, char (&path)[kPathCapacity]);
