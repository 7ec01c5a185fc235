// UTF-8 text to the UTF-16 that Windows' own calls take, so that a folder
// with any name (a player's "Jörg", a "ゲーム" folder) is reached whatever the
// system's code page.
#pragma once

#include <cstddef>

namespace os {

constexpr size_t kWidePathCapacity = 4200;

// False when utf8 is no valid UTF-8 or does not fit.
bool ToWide(const char* utf8, wchar_t (&wide)[kWidePathCapacity]);
// False when wide does not fit into size bytes with its zero.
bool ToUtf8(const wchar_t* wide, char* utf8, size_t size);

}  // namespace os
