// LoadImages on arbitrary image files. The input starts with one signed
// 16-bit number per file: -32768 leaves the file out, any other value is how
// many bytes longer (or shorter) than its records the file is. The rest of
// the input, repeated as far as needed, is the files' contents, each file
// starting further into it. Whatever the files hold, the loader must fail
// exactly when a file is missing or shorter than its records, allocate every
// block at its record size, load every whole file, and release it all.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "screen/image_files.h"
#include "support/fuzz_scratch.h"

namespace {

struct ImageFile {
  const char* name;
  std::span<ImageBlock> blocks;
  size_t recordBytes;
};

const ImageFile kFiles[3] = {
    {"NORMAL.DSS", std::span(TileImages).subspan(1), kTileRecordSize},
    {"TITOL.DSS", std::span(DigitImages), kDigitRecordSize},
    {"BANDERA.DSS", std::span(&BannerImage, 1), kBannerRecordSize},
};

constexpr int kLeftOut = -32768;

int TakeDelta(const uint8_t*& data, size_t& size) {
  if (size < 2) return 0;
  const int delta = static_cast<int16_t>(data[0] | data[1] << 8);
  data += 2;
  size -= 2;
  return delta;
}

// The file's bytes: the contents repeated from `start`, or zeros without any.
std::vector<uint8_t> FileBytes(const uint8_t* contents, size_t size, size_t start, size_t length) {
  std::vector<uint8_t> bytes(length, 0);
  for (size_t i = 0; size > 0 && i < length; ++i) bytes[i] = contents[(start + i) % size];
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterScratchDirectory("pictures_fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int deltas[3];
  for (int& delta : deltas) delta = TakeDelta(data, size);

  std::vector<uint8_t> files[3];
  bool whole[3];
  bool shouldFail = false;
  for (int i = 0; i < 3; ++i) {
    const ImageFile& file = kFiles[i];
    const long needed = static_cast<long>(file.recordBytes * file.blocks.size());
    std::remove(file.name);
    whole[i] = false;
    if (deltas[i] == kLeftOut) {
      shouldFail = true;
      continue;
    }
    const size_t length = static_cast<size_t>(std::max(0L, needed + deltas[i]));
    files[i] = FileBytes(data, size, 997u * i, length);
    PutInput(file.name, files[i].data(), files[i].size());
    whole[i] = deltas[i] >= 0;
    shouldFail |= !whole[i];
  }

  REQUIRE(LoadImages() == shouldFail);
  for (int i = 0; i < 3; ++i) {
    const ImageFile& file = kFiles[i];
    for (size_t k = 0; k < file.blocks.size(); ++k) {
      REQUIRE(file.blocks[k].size() == file.recordBytes);
      if (whole[i]) {
        REQUIRE(std::memcmp(file.blocks[k].data(), files[i].data() + k * file.recordBytes,
                            file.recordBytes) == 0);
      }
    }
  }

  FreeImages();
  for (const ImageFile& file : kFiles) {
    for (const ImageBlock& block : file.blocks) REQUIRE(block.empty());
  }
  return 0;
}
