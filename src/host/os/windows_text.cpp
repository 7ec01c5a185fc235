/*
 * Converts zero-terminated text between UTF-8 and UTF-16; the length -1 has the terminator
 * converted too, so the buffer needs room for it.
 */
#include "host/os/windows_text.h"

#include <windows.h>

namespace os {

bool ToWide(const char* utf8, wchar_t (&wide)[kWidePathCapacity]) {
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide,
                             static_cast<int>(kWidePathCapacity)) > 0;
}

bool ToUtf8(const wchar_t* wide, char* utf8, size_t size) {
  return WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, static_cast<int>(size), nullptr, nullptr) >
         0;
}

}  // namespace os
