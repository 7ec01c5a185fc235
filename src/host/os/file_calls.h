// The operating system's file calls that the game's files go through, on
// descriptors: opening a regular file without waiting on a FIFO or device,
// whole reads and writes, the whole-or-absent replacement of a file, and the
// checks on a name. Paths are UTF-8 with '/' between folders; each host
// converts them to what its system takes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host::os {

enum class OpenFor {
  kReading,
  kUpdate,    // reading and writing an existing file
  kCreating,  // reading and writing a new file; fails when the name exists
};

// The descriptor of the regular file at path (read in binary), or -1 when it
// cannot be opened that way or is no regular file.
int OpenRegularFile(const char* path, OpenFor how);
// Closes fd unless it is -1 and sets it to -1; false when the close failed.
bool CloseFile(int& fd);

// Reads exactly size bytes (going on after an interrupted read); false at an
// end of file or error before that.
bool ReadWhole(int fd, void* bytes, size_t size);
// Writes all size bytes; false at an error.
bool WriteWhole(int fd, const void* bytes, size_t size);
// Up to size bytes from offset on, whatever the descriptor's position:
// the number read, 0 at the end, -1 at an error.
long ReadAt(int fd, void* bytes, size_t size, uint64_t offset);

// A regular file is at path (a link to one counts).
bool IsRegularFile(const char* path);
// path itself is a symbolic link (or another kind of reparse point).
bool IsLink(const char* path);
// The file at path may be written, or there is none to keep.
bool MayWrite(const char* path);
// Makes the missing folders of a folder path that ends in '/'.
void MakeFolders(const char* folder);

// Puts new content in target's place in one step, so that the name holds
// the old content or the new and never a part. fill writes the content to
// the descriptor it is given and says whether all of it was written. The
// content is written beside target (in spare, a name of the game's own,
// where the system needs one), made to last and only then given target's
// name; a link in target's place is replaced, never written through, and a
// replaced file's permissions are kept. A failure leaves target as it was
// and spare removed. folder is target's folder ("" for the current one).
using FillContent = bool (*)(int fd, void* context);
bool ReplaceWhole(const char* folder, const char* target, const char* spare, FillContent fill,
                  void* context);

}  // namespace host::os
