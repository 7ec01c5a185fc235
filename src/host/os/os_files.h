// The operating system's files, as the game's pictures and saved files use
// them: opening a regular file without waiting on a FIFO or a device,
// reading, replacing a file whole or not at all (or, where no second copy can
// be had, writing its record in place), the lock the saved files' writers
// share, and the folders where the pictures and the player's files are.
// Folders are paths ending in '/', or empty for the current directory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace os {

// A folder path with its '/', or empty for the current directory.
constexpr size_t kFolderCapacity = 4096;
// Room for the longest file name the game makes in a folder, with its zero.
constexpr size_t kFileNameRoom = 32;
constexpr size_t kPathCapacity = kFolderCapacity + kFileNameRoom;

// folder + name; name is at most kFileNameRoom - 1 characters.
void PathInFolder(const char* folder, const char* name, char (&path)[kPathCapacity]);

// An open file; handle -1 when none is open.
struct File {
  int handle = -1;
};

// Whether a link in a file's place is read through (for the installed
// pictures, which a distribution may link) or counts as no file (for the
// saved files, whose links could lead anywhere).
enum class Links { kFollow, kNever };

// Opens an existing regular file for reading. What lies at the path is looked
// at before it is opened, so a FIFO or a device is never opened at all.
bool OpenForReading(const char* path, Links links, File& file);
// Reads exactly size bytes from the file's position; false at an end of file
// or an error before that.
bool ReadWhole(const File& file, void* bytes, size_t size);
// False when the closing reported an error; nothing when none is open.
bool Close(File& file);
// A regular file, through links.
bool IsRegularFile(const char* path);

// What a saved file's name holds for a writer.
enum class Place {
  kFree,           // nothing, or a link, which a new file replaces
  kWritableFile,   // a regular file this process may write
  kWritableOther,  // a FIFO, socket or device this process may write: never
                   // opened, but a new file may replace it
  kProtected,      // a file this process may not write, or a folder
};
Place PlaceOf(const char* folder, const char* name);

enum class Written { kReplaced, kInPlace, kNothing };
// Makes bytes the file's content. A new file is written beside the old one
// and renamed over it once it is whole and on the disk, with the old one's
// owner, group and mode, so the name always holds the old content or the new
// one. Where that cannot be (no room for the second copy, an owner this
// process cannot give, a folder it may not add to), a writable old file gets
// the bytes written over its start instead: what follows them stays. A
// protected place is left as it is. A new file made by root takes the
// folder's owner and group, so its player can rewrite it.
Written WriteFileContent(const char* folder, const char* name, const uint8_t* bytes, size_t size);
// Makes an empty file where there is none (or only a link); true when a
// regular file this process may write is there afterwards.
bool CreateEmptyFile(const char* folder, const char* name);

// The lock of one folder's saved files, held by one game at a time and
// released when the game ends, however it ends. Every writer takes it, so a
// game that reads, merges and writes sees no other game's write between.
// Files renamed into the folder keep it. Where the file system has no such
// lock, the writers go on without it. (POSIX: flock on the folder, or on its
// file ".lock" where the folder cannot be locked, as on NFS; Windows: a named
// mutex of the folder's.)
struct FolderLock {
  int handle = -1;
};
void LockFolder(const char* folder, FolderLock& lock);
void UnlockFolder(FolderLock& lock);
// Takes away the new files of the named file that games ended in the middle
// of a write left behind (where the file system could hold no nameless new
// file). Only while the lock is held, when no other game is writing.
void RemoveLeftNewFiles(const FolderLock& lock, const char* folder, const char* name);

// Makes the folder with its missing parents, each for its owner alone (a
// folder made by root takes the owner of the folder above it). True when it
// is there afterwards.
bool MakeFolder(const char* folder);

// The player's folder for the game's files by the base directory rules:
// $XDG_DATA_HOME/<game>/, else $HOME/.local/share/<game>/, with the home
// folder from the password database when HOME is unset. Only absolute paths
// that fit are taken. False when there is none.
bool PlayerDataFolder(const char* game, char* path, size_t size);
// The installed pictures' folder: dataFromProgram (ending in '/') after the
// running program's own folder. False when that cannot be known or the path
// does not fit.
bool InstalledDataFolder(const char* dataFromProgram, char* path, size_t size);

}  // namespace os
