// The three image files hold nothing but stored image records, one after
// another, so each record goes from the file straight into its block.
#include "screen/image_files.h"

#include <cstddef>
#include <cstdio>

ImageBlock TileImages[15];
ImageBlock DigitImages[12];
ImageBlock BannerImage;

namespace {

// Reads count records of recordSize bytes from the named file into blocks.
// Every block is allocated at its record size whatever happens, so the sets
// are always complete; a block whose read failed is left zeroed. Returns 0
// when the opening, every read and the closing succeeded.
int ReadRecords(const char* name, ImageBlock* blocks, int count, int recordSize) {
  const size_t size = static_cast<size_t>(recordSize);
  std::FILE* file = std::fopen(name, "rb");
  int error = file == nullptr ? 1 : 0;
  for (int k = 0; k < count; ++k) {
    blocks[k].assign(size, 0);
    if (file != nullptr && std::fread(blocks[k].data(), 1, size, file) != size) error = 1;
  }
  if (file != nullptr && std::fclose(file) != 0) error = 1;
  return error;
}

}  // namespace

bool LoadImages() {
  // All three files are read before the result is known: a failing file does
  // not keep the others from loading.
  int errors = ReadRecords("NORMAL.DSS", &TileImages[TileNumber1], 14, kTileRecordSize);
  errors += ReadRecords("TITOL.DSS", DigitImages, 12, kDigitRecordSize);
  errors += ReadRecords("BANDERA.DSS", &BannerImage, 1, kBannerRecordSize);
  return errors != 0;
}

void FreeImages() {
  for (ImageBlock& block : TileImages) ImageBlock().swap(block);
  for (ImageBlock& block : DigitImages) ImageBlock().swap(block);
  ImageBlock().swap(BannerImage);
}
