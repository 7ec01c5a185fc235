// Faults of the file system that the saved files' writes meet, injected at
// the C library of the test program alone (the game holds no test hook): a
// file system that cannot hold a nameless file, as FUSE, NFS and FAT cannot,
// one that cannot lock a folder, as NFS cannot, and a write held in its
// middle, just before its new file is made to last.
#pragma once

namespace file_system_faults {

// While set, opening with O_TMPFILE fails with EOPNOTSUPP.
void RefuseNamelessFiles(bool refuse);

// While set, locking a folder fails with EBADF (files still lock).
void RefuseFolderLocks(bool refuse);

// The next fsync of this process first writes one byte into heldPipe, then
// waits until a byte can be read from releasePipe (or it is closed).
void HoldNextFsync(int heldPipe, int releasePipe);

}  // namespace file_system_faults
