/*
 * Loads asset texts as pictures and whole files as bytes for the tests; callers always get a value
 * back, even when reading fails.
 */
#include "picture_sources.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace pictures_test {

dss::Picture LoadSource(const char* path) {
  dss::Picture picture;
  const std::string error = dss::ReadPictureFile(std::string(GAME_ASSET_DIR) + "/" + path, picture);
  // EXPECT fits here because ASSERT needs a void function.
  EXPECT_EQ(error, "");
  return picture;
}

dss::Bytes ReadBytes(const std::string& path) {
  dss::Bytes bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return bytes;
  uint8_t chunk[4096];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(file);
  return bytes;
}

}  // namespace pictures_test
