/*
 * Writes a tightly packed 8-bit RGB picture through libpng, row by row from the top.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>

namespace platform {

bool WriteRgbPng(const char* path, int width, int height, const uint8_t* rgb) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports a fatal error by jumping back here, which skips the remaining writing but not
  // the cleanup.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      png_write_row(png, rgb + static_cast<size_t>(y) * width * 3);
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // Closing comes first so that it happens even after an error; a failed close also fails the
  // result.
  return std::fclose(file) == 0 && ok;
}

}  // namespace platform
