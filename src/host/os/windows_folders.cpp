// Folders by name through Windows' own calls, in UTF-8 with '/' between
// names as the game writes them.
#include <windows.h>

#include "host/os/os_folders.h"
#include "host/os/windows_text.h"

namespace os {
namespace {

bool ToGamePath(const wchar_t* wide, char* path, size_t size) {
  if (!ToUtf8(wide, path, size)) return false;
  for (char* at = path; *at != '\0'; ++at) {
    if (*at == '\\') *at = '/';
  }
  return true;
}

}  // namespace

bool CurrentFolder(char* path, size_t size) {
  wchar_t current[kWidePathCapacity];
  const DWORD length = GetCurrentDirectoryW(kWidePathCapacity, current);
  if (length == 0 || length >= kWidePathCapacity) return false;
  // No closing separator, as for any folder but a drive's root.
  if (length > 3 && (current[length - 1] == L'\\' || current[length - 1] == L'/')) {
    current[length - 1] = L'\0';
  }
  return ToGamePath(current, path, size);
}

bool ResolvedPath(const char* path, char* resolved, size_t size) {
  wchar_t wide[kWidePathCapacity];
  wchar_t full[kWidePathCapacity];
  if (!ToWide(path, wide)) return false;
  const DWORD length = GetFullPathNameW(wide, kWidePathCapacity, full, nullptr);
  if (length == 0 || length >= kWidePathCapacity) return false;
  if (GetFileAttributesW(full) == INVALID_FILE_ATTRIBUTES) return false;
  return ToGamePath(full, resolved, size);
}

}  // namespace os
