// The game's files through Windows' own calls, on UTF-16 paths (a folder of
// any name, whatever the system's code page). Every file is read and written
// as bytes (a picture file holds 0x1A, which a text-mode read takes for its
// end), and a new file is closed before it is renamed over the old one,
// which Windows refuses while either is open.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "host/os/os_files.h"
#include "host/os/os_start.h"
#include "host/os/windows_text.h"

namespace os {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A path joined from a folder and a name, in UTF-16; empty when it is no
// valid UTF-8.
struct WidePath {
  wchar_t text[kWidePathCapacity] = {};
};

WidePath Wide(const char* utf8) {
  WidePath wide;
  if (!ToWide(utf8, wide.text)) wide.text[0] = L'\0';
  return wide;
}

WidePath WideJoin(const char* folder, const char* name) {
  char path[kPathCapacity];
  PathInFolder(folder, name, path);
  return Wide(path);
}

// Windows keeps a handle's value within 32 bits, so it fits the game's int.
HANDLE HandleOf(int handle) {
  return LongToHandle(handle);
}

int IntOf(HANDLE handle) {
  return HandleToLong(handle);
}

bool IsFile(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool WriteAll(HANDLE file, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    DWORD put = 0;
    const DWORD asked = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!WriteFile(file, bytes, asked, &put, nullptr) || put == 0) return false;
    bytes += put;
    size -= put;
  }
  return true;
}

// The new content's own name beside the file, the same for every game, so
// one left by a game ended in the middle of a write goes with the next.
WidePath NewFileName(const char* folder, const char* name) {
  char hidden[kFileNameRoom];
  std::snprintf(hidden, sizeof hidden, ".%s.new", name);
  return WideJoin(folder, hidden);
}

bool Replace(const char* folder, const char* name, const uint8_t* bytes, size_t size) {
  const WidePath target = WideJoin(folder, name);
  const WidePath spare = NewFileName(folder, name);
  const HANDLE file = CreateFileW(spare.text, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool whole = WriteAll(file, bytes, size) && FlushFileBuffers(file);
  const bool closed = CloseHandle(file);
  const bool replaced =
      whole && closed &&
      MoveFileExW(spare.text, target.text, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!replaced) DeleteFileW(spare.text);
  return replaced;
}

bool WriteInPlace(const char* folder, const char* name, const uint8_t* bytes, size_t size) {
  const WidePath target = WideJoin(folder, name);
  const HANDLE file =
      CreateFileW(target.text, GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, bytes, size) && FlushFileBuffers(file);
  return CloseHandle(file) && written;
}

// The folder of the running program, with '/' between names and at its end.
bool ProgramFolder(char* path, size_t size) {
  wchar_t program[kWidePathCapacity];
  const DWORD length = GetModuleFileNameW(nullptr, program, kWidePathCapacity);
  if (length == 0 || length >= kWidePathCapacity) return false;
  wchar_t* slash = std::wcsrchr(program, L'\\');
  if (slash == nullptr) return false;
  slash[1] = L'\0';
  if (!ToUtf8(program, path, size)) return false;
  for (char* at = path; *at != '\0'; ++at) {
    if (*at == '\\') *at = '/';
  }
  return true;
}

bool IsInstalled(const char* programFolder) {
  char uninstaller[kPathCapacity];
  PathInFolder(programFolder, "Uninstall.exe", uninstaller);
  return IsRegularFile(uninstaller);
}

}  // namespace

bool OpenForReading(const char* path, Links links, File& file) {
  file.handle = -1;
  const WidePath wide = Wide(path);
  // A device or a folder is never opened; with kNever, a link is no file.
  const DWORD attributes = GetFileAttributesW(wide.text);
  if (!IsFile(attributes)) return false;
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if (link && links == Links::kNever) return false;
  const HANDLE opened = CreateFileW(wide.text, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  if (GetFileType(opened) != FILE_TYPE_DISK) {
    CloseHandle(opened);
    return false;
  }
  file.handle = IntOf(opened);
  return true;
}

bool ReadWhole(const File& file, void* bytes, size_t size) {
  auto* at = static_cast<unsigned char*>(bytes);
  while (size > 0) {
    DWORD got = 0;
    const DWORD asked = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!ReadFile(HandleOf(file.handle), at, asked, &got, nullptr) || got == 0) return false;
    at += got;
    size -= got;
  }
  return true;
}

bool Close(File& file) {
  if (file.handle < 0) return true;
  const bool closed = CloseHandle(HandleOf(file.handle));
  file.handle = -1;
  return closed;
}

bool IsRegularFile(const char* path) {
  return IsFile(GetFileAttributesW(Wide(path).text));
}

// A read-only file is protected for every account, also where the system
// lets an administrator pass (wine run as root does).
Place PlaceOf(const char* folder, const char* name) {
  const DWORD attributes = GetFileAttributesW(WideJoin(folder, name).text);
  if (attributes == INVALID_FILE_ATTRIBUTES) return Place::kFree;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return Place::kFree;
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return Place::kProtected;
  }
  return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? Place::kWritableOther : Place::kWritableFile;
}

Written WriteFileContent(const char* folder, const char* name, const uint8_t* bytes, size_t size) {
  const Place place = PlaceOf(folder, name);
  if (place == Place::kProtected) return Written::kNothing;
  if (Replace(folder, name, bytes, size)) return Written::kReplaced;
  if (place == Place::kWritableFile && WriteInPlace(folder, name, bytes, size)) {
    return Written::kInPlace;
  }
  return Written::kNothing;
}

bool CreateEmptyFile(const char* folder, const char* name) {
  const WidePath path = WideJoin(folder, name);
  if (PlaceOf(folder, name) == Place::kFree) {
    DeleteFileW(path.text);  // a link in the file's place
    const HANDLE made = CreateFileW(path.text, GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made != INVALID_HANDLE_VALUE) CloseHandle(made);
  }
  return PlaceOf(folder, name) == Place::kWritableFile;
}

// A named mutex of the folder's own, so the lock leaves no file in it;
// Windows gives it up when the game ends, however it ends.
void LockFolder(const char* folder, FolderLock& lock) {
  lock.handle = -1;
  wchar_t full[kWidePathCapacity];
  if (GetFullPathNameW(Wide(folder[0] != '\0' ? folder : ".").text, kWidePathCapacity, full,
                       nullptr) == 0) {
    return;
  }
  uint64_t hash = 14695981039346656037ull;
  for (const wchar_t* at = full; *at != L'\0'; ++at) {
    // Windows' names know no case: FOLDER and folder are one.
    hash = (hash ^ static_cast<uint64_t>(std::towupper(*at))) * 1099511628211ull;
  }
  wchar_t mutexName[64];
  std::swprintf(mutexName, 64, L"Local\\zandovelix-saved-%016llx",
                static_cast<unsigned long long>(hash));
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName);
  if (mutex == nullptr) return;
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return;
  }
  lock.handle = IntOf(mutex);
}

void UnlockFolder(FolderLock& lock) {
  if (lock.handle < 0) return;
  ReleaseMutex(HandleOf(lock.handle));
  CloseHandle(HandleOf(lock.handle));
  lock.handle = -1;
}

void RemoveLeftNewFiles(const FolderLock&, const char* folder, const char* name) {
  DeleteFileW(NewFileName(folder, name).text);
}

bool MakeFolder(const char* folder) {
  if (folder[0] == '\0') return true;  // the current folder
  WidePath wide = Wide(folder);
  // Each folder on the way, after the drive or the server's share.
  for (wchar_t* at = wide.text + 1; *at != L'\0'; ++at) {
    if (*at != L'/' && *at != L'\\') continue;
    const wchar_t separator = *at;
    *at = L'\0';
    if (at[-1] != L':') CreateDirectoryW(wide.text, nullptr);
    *at = separator;
  }
  const DWORD attributes = GetFileAttributesW(wide.text);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool PlayerDataFolder(const char* game, char* path, size_t size) {
  wchar_t appData[kWidePathCapacity];
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData, kWidePathCapacity);
  char utf8[kPathCapacity];
  if (length == 0 || length >= kWidePathCapacity || !ToUtf8(appData, utf8, sizeof utf8)) {
    return false;
  }
  for (char* at = utf8; *at != '\0'; ++at) {
    if (*at == '\\') *at = '/';
  }
  const int written = std::snprintf(path, size, "%s/%s/", utf8, game);
  return written > 0 && static_cast<size_t>(written) < size;
}

// The installed pictures are beside the installed program.
bool InstalledDataFolder(const char*, char* path, size_t size) {
  return ProgramFolder(path, size) && IsInstalled(path);
}

void SettleStartFolder() {
  char program[kPathCapacity];
  if (!ProgramFolder(program, sizeof program)) return;
  if (IsInstalled(program)) {
    wchar_t profile[kWidePathCapacity];
    const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", profile, kWidePathCapacity);
    if (length > 0 && length < kWidePathCapacity) SetCurrentDirectoryW(profile);
  } else {
    SetCurrentDirectoryW(Wide(program).text);
  }
}

}  // namespace os
