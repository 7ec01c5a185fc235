// Where the game's files are and how they are opened. The pictures' folder
// and the saved files' folder are decided once at start-up: both are the
// current directory for a game folder (one that holds the three picture
// files), otherwise the installed pictures and the player's own folder. With
// no player's folder the saved files are kept nowhere: they read as missing
// and are never written, as in a folder that cannot be written.
#pragma once

#include <cstddef>

#include "host/os/os_files.h"

using os::kFileNameRoom;
using os::kFolderCapacity;
using os::kPathCapacity;
using os::PathInFolder;

struct FileFolders {
  char pictures[kFolderCapacity];
  char saved[kFolderCapacity];
  bool savedNowhere;  // no player's folder could be named
};
extern FileFolders Folders;

// Both folders back to the current directory.
void ResetFileFolders();
// The current directory when it holds the pictures; else the installed
// pictures' folder when it does, with the player's folder for the saved
// files (nowhere when there is none); else the current directory, where the
// pictures are then missing.
void DecideFileFolders(bool (*holdsPictures)(const char* folder));

// An open picture or saved file.
using GameFile = os::File;
// Opens a picture, through a link if it is one; false when there is no
// regular file at the path.
bool OpenPicture(const char* path, GameFile& file);
using os::Close;
using os::IsRegularFile;
using os::ReadWhole;
