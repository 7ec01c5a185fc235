// Files through Windows' own calls, reached as C runtime descriptors. Every
// file is binary (a picture file holds 0x1A, which a text-mode read takes for
// its end), shared for deleting and renaming, and closed before its name is
// replaced, which Windows refuses while it is open.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>

#include "host/os/file_calls.h"
#include "host/os/windows_text.h"

namespace host::os {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

}  // namespace

int OpenRegularFile(const char* path, OpenFor how) {
  wchar_t wide[kWidePathCapacity];
  if (!ToWide(path, wide)) return -1;
  const DWORD access = how == OpenFor::kReading ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD disposition = how == OpenFor::kCreating ? CREATE_NEW : OPEN_EXISTING;
  // A folder cannot be opened without backup semantics, so it fails here.
  const HANDLE file =
      CreateFileW(wide, access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  // Windows refuses to write a read-only file; checked here as well, for a
  // system that lets its administrator pass (wine run as root does).
  BY_HANDLE_FILE_INFORMATION info;
  const bool usable =
      GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
      (how == OpenFor::kReading || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0);
  if (!usable) {
    CloseHandle(file);
    return -1;
  }
  const int flags = _O_BINARY | (how == OpenFor::kReading ? _O_RDONLY : _O_RDWR);
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), flags);
  if (fd < 0) CloseHandle(file);
  return fd;
}

bool CloseFile(int& fd) {
  const bool closed = fd < 0 || _close(fd) == 0;
  fd = -1;
  return closed;
}

bool ReadWhole(int fd, void* bytes, size_t size) {
  auto* at = static_cast<unsigned char*>(bytes);
  while (size > 0) {
    DWORD got = 0;
    const DWORD asked = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(HandleOf(fd), at, asked, &got, nullptr) || got == 0) return false;
    at += got;
    size -= got;
  }
  return true;
}

bool WriteWhole(int fd, const void* bytes, size_t size) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  while (size > 0) {
    DWORD put = 0;
    const DWORD asked = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!WriteFile(HandleOf(fd), at, asked, &put, nullptr) || put == 0) return false;
    at += put;
    size -= put;
  }
  return true;
}

long ReadAt(int fd, void* bytes, size_t size, uint64_t offset) {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const DWORD asked = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (ReadFile(HandleOf(fd), bytes, asked, &got, &at)) return static_cast<long>(got);
  return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

namespace {

DWORD AttributesOf(const char* path) {
  wchar_t wide[kWidePathCapacity];
  if (!ToWide(path, wide)) return INVALID_FILE_ATTRIBUTES;
  return GetFileAttributesW(wide);
}

}  // namespace

bool IsRegularFile(const char* path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsLink(const char* path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool MayWrite(const char* path) {
  const DWORD attributes = AttributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  return (attributes & FILE_ATTRIBUTE_READONLY) == 0;
}

void MakeFolders(const char* folder) {
  wchar_t wide[kWidePathCapacity];
  if (!ToWide(folder, wide)) return;
  // Each folder on the way, after the drive or the server's share.
  for (wchar_t* at = wide + 1; *at != L'\0'; ++at) {
    if (*at != L'/' && *at != L'\\') continue;
    const wchar_t separator = *at;
    *at = L'\0';
    if (at[-1] != L':') CreateDirectoryW(wide, nullptr);
    *at = separator;
  }
}

bool ReplaceWhole(const char*, const char* target, const char* spare, FillContent fill,
                  void* context) {
  wchar_t wideTarget[kWidePathCapacity];
  wchar_t wideSpare[kWidePathCapacity];
  if (!ToWide(target, wideTarget) || !ToWide(spare, wideSpare)) return false;
  const HANDLE file = CreateFileW(wideSpare, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_BINARY | _O_WRONLY);
  if (fd < 0) {
    CloseHandle(file);
    DeleteFileW(wideSpare);
    return false;
  }
  const bool whole = fill(fd, context) && FlushFileBuffers(file);
  // Closed before the rename: Windows renames no open file.
  const bool closed = CloseFile(fd);
  const bool replaced =
      whole && closed &&
      MoveFileExW(wideSpare, wideTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!replaced) DeleteFileW(wideSpare);
  return replaced;
}

}  // namespace host::os
