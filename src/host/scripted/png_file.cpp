/*
 * Writes 8-bit RGB or RGBA rows to a PNG file through libpng. Both public functions differ only in
 * the channel count they pass on, and the result is true only if setup, encoding and closing the
 * file all succeed. A failure after opening leaves a partial file behind.
 */
#include "host/scripted/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace platform {
namespace {

// libpng reports a failure by jumping back to the setjmp here; nothing this
// function changes after the setjmp is read after the jump.
bool WriteImage(png_structp png, png_infop info, std::FILE* file, int width, int height,
                int channels, const uint8_t* pixels) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The cast comes first so that the row offset is computed in size_t, not in int.
    png_write_row(png, pixels + static_cast<size_t>(y) * width * channels);
  }
  png_write_end(png, nullptr);
  return true;
}

bool WritePng(const char* path, int width, int height, int channels, const uint8_t* pixels) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Stops at the first null structure, so the writer never runs without both.
  const bool ok = png && info && WriteImage(png, info, file, width, height, channels, pixels);
  png_destroy_write_struct(&png, &info);
  // The close comes first in the test so it happens even after a failed write; buffered data can
  // also fail here.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

bool WriteRgbPng(const char* path, int width, int height, const uint8_t* rgb) {
  return WritePng(path, width, height, 3, rgb);
}

bool WriteRgbaPng(const char* path, int width, int height, const uint8_t* rgba) {
  return WritePng(path, width, height, 4, rgba);
}

}  // namespace platform
