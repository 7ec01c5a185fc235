// On Windows the program's own folder decides, whatever folder it was started
// in: a folder with the uninstaller beside the program is an installed game,
// whose pictures stay beside the program and whose player's files go to
// %APPDATA%\zandovelix\; any other is an unpacked game folder, which keeps the
// player's files beside the program.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "host/os/file_calls.h"
#include "host/os/game_folders.h"
#include "host/os/windows_text.h"

namespace host::os {
namespace {

bool IsInstalled(const char* programFolder) {
  char uninstaller[kWidePathCapacity];
  std::snprintf(uninstaller, sizeof uninstaller, "%sUninstall.exe", programFolder);
  return IsRegularFile(uninstaller);
}

// Started in a folder that holds no pictures, an installed game reads the
// installed ones; the profile folder is one a player has and that holds none.
bool EnterFolderWithoutPictures() {
  wchar_t profile[kWidePathCapacity];
  const DWORD length = GetEnvironmentVariableW(L"USERPROFILE", profile, kWidePathCapacity);
  return length > 0 && length < kWidePathCapacity && SetCurrentDirectoryW(profile);
}

// The game's folders are written with '/' between names, as the game adds
// its file names; Windows takes either separator.
bool WithForwardSlashes(int length, char* path, size_t size) {
  if (length <= 0 || static_cast<size_t>(length) >= size) return false;
  for (char* at = path; *at != '\0'; ++at) {
    if (*at == '\\') *at = '/';
  }
  return true;
}

}  // namespace

bool InstalledPicturesFolder(const char* programFolder, char* path, size_t size) {
  if (!IsInstalled(programFolder)) return false;
  return WithForwardSlashes(std::snprintf(path, size, "%s", programFolder), path, size);
}

bool PlayerFilesFolder(char* path, size_t size) {
  wchar_t appData[kWidePathCapacity];
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", appData, kWidePathCapacity);
  if (length == 0 || length >= kWidePathCapacity) return false;
  char utf8[kWidePathCapacity * 3];
  if (!ToUtf8(appData, utf8, sizeof utf8)) return false;
  return WithForwardSlashes(std::snprintf(path, size, "%s/zandovelix/", utf8), path, size);
}

void SettleCurrentFolder(const char* programFolder) {
  wchar_t wide[kWidePathCapacity];
  if (IsInstalled(programFolder)) {
    EnterFolderWithoutPictures();
  } else if (ToWide(programFolder, wide)) {
    SetCurrentDirectoryW(wide);
  }
}

}  // namespace host::os
