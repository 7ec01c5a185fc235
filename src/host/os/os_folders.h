// Folders by name, for telling the player where the game looked.
//
// Callers may rely on:
// - CurrentFolder() writes the current directory's absolute path (without a
//   closing '/') into `path` and returns false when it cannot be named or
//   does not fit in `size` bytes with its terminating zero.
// - ResolvedPath() writes `path` with its links, "." and ".." resolved, and
//   returns false when it does not exist or the result does not fit.
#pragma once

#include <cstddef>

namespace os {

bool CurrentFolder(char* path, size_t size);
bool ResolvedPath(const char* path, char* resolved, size_t size);

}  // namespace os
