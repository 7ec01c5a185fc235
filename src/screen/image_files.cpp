// The three image files hold nothing but stored image records, one after
// another, so each record goes from the file straight into its block.
#include "screen/image_files.h"

#include <cstddef>

#include "pc/services/game_files.h"

ImageBlock TileImages[15];
ImageBlock DigitImages[12];
ImageBlock BannerImage;

namespace {

const char* const kImageFileNames[] = {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"};

// Reads count records of recordSize bytes from the named file into blocks.
// Every block is allocated at its record size whatever happens, so the sets
// are always complete; a block whose read failed is left zeroed. Returns 0
// when the opening, every read and the closing succeeded.
int ReadRecords(const char* name, ImageBlock* blocks, int count, int recordSize) {
  const size_t size = static_cast<size_t>(recordSize);
  char path[kPathCapacity];
  PathInFolder(Folders.pictures, name, path);
  GameFile file;
  const bool opened = OpenPicture(path, file);
  int error = opened ? 0 : 1;
  for (int k = 0; k < count; ++k) {
    blocks[k].assign(size, 0);
    if (opened && !ReadWhole(file, blocks[k].data(), size)) error = 1;
  }
  if (!Close(file)) error = 1;
  return error;
}

}  // namespace

bool HoldsImageFiles(const char* folder) {
  for (const char* name : kImageFileNames) {
    char path[kPathCapacity];
    PathInFolder(folder, name, path);
    if (!IsRegularFile(path)) return false;
  }
  return true;
}

bool LoadImages() {
  // All three files are read before the result is known: a failing file does
  // not keep the others from loading.
  int errors = ReadRecords(kImageFileNames[0], &TileImages[TileNumber1], 14, kTileRecordSize);
  errors += ReadRecords(kImageFileNames[1], DigitImages, 12, kDigitRecordSize);
  errors += ReadRecords(kImageFileNames[2], &BannerImage, 1, kBannerRecordSize);
  return errors != 0;
}

void FreeImages() {
  for (ImageBlock& block : TileImages) ImageBlock().swap(block);
  for (ImageBlock& block : DigitImages) ImageBlock().swap(block);
  ImageBlock().swap(BannerImage);
}
