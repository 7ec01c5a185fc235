// Writing pictures to PNG files (libpng), for the scripted backend and tools.
#pragma once

#include <cstdint>

namespace platform {

// rgb holds width * height * 3 bytes. Returns false when the file fails.
bool WriteRgbPng(const char* path, int width, int height, const uint8_t* rgb);
// rgba holds width * height * 4 bytes, alpha last (0 transparent).
bool WriteRgbaPng(const char* path, int width, int height, const uint8_t* rgba);

}  // namespace platform
