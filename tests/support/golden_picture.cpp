/*
 * Reduces the current screen to one number and compares it with the number stored under the
 * picture's name in a text file. The screen must still show the picture at the call, since the PNG
 * is never opened: its path only goes into failure messages.
 */
#include "support/golden_picture.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "pc/video.h"

namespace test_support {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// XOR comes before the multiplication, which wraps modulo 2^64; swapping them would change the
// hashes and no stored one would match.
void Mix(uint64_t& hash, uint8_t byte) {
  hash = (hash ^ byte) * kFnvPrime;
}

std::map<std::string, uint64_t> ReadGoldenFile() {
  std::map<std::string, uint64_t> golden;
  std::ifstream in(GOLDEN_PICTURES_FILE);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, hex;
    // A line lacking either field is skipped, and a repeated name keeps its last hash.
    if (fields >> name >> hex) golden[name] = std::strtoull(hex.c_str(), nullptr, 16);
  }
  return golden;
}

std::string Hex(uint64_t value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

}  // namespace

uint64_t ScreenHash() {
  const platform::VideoState& video = platform::Video();
  uint64_t hash = kFnvOffset;
  // High byte first: a width of 640 goes in as 2, then 128.
  Mix(hash, static_cast<uint8_t>(video.width >> 8));
  Mix(hash, static_cast<uint8_t>(video.width));
  Mix(hash, static_cast<uint8_t>(video.height >> 8));
  Mix(hash, static_cast<uint8_t>(video.height));
  for (int i = 0; i < video.width * video.height; ++i) Mix(hash, video.pixels[i]);
  // Following each index to its DAC entry leaves out entries that no index uses.
  for (uint8_t reg : video.palette) {
    for (uint8_t intensity : video.dac[reg]) Mix(hash, intensity);
  }
  return hash;
}

void ExpectGoldenPicture(const std::string& name, const std::string& pngPath) {
  static const std::map<std::string, uint64_t> golden = ReadGoldenFile();
  const uint64_t hash = ScreenHash();
  // Written before the lookup, so unknown and differing pictures are reported too.
  if (const char* report = std::getenv("GAME_GOLDEN_REPORT")) {
    std::ofstream(report, std::ios::app) << name << " " << Hex(hash) << "\n";
  }
  const auto known = golden.find(name);
  if (known == golden.end()) {
    ADD_FAILURE() << "no golden hash for picture " << name << " in " << GOLDEN_PICTURES_FILE
                  << ": look at " << pngPath << " and, if it shows what it should, add the line \""
                  << name << " " << Hex(hash) << "\"";
    return;
  }
  EXPECT_EQ(Hex(hash), Hex(known->second))
      << "picture " << name << " differs from its golden hash: look at " << pngPath
      << " (and at the picture of the same name written by the last good build). If the change"
      << " is wanted, put \"" << name << " " << Hex(hash) << "\" in " << GOLDEN_PICTURES_FILE;
}

}  // namespace test_support
