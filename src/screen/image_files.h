// The pictures of the game, loaded once from the three image files of the
// pictures' folder and drawn with PutImage exactly as stored.
#pragma once

#include <cstdint>
#include <vector>

// One stored image in the graphics library's block layout. Owned; allocated
// by LoadImages even when its file fails, released by FreeImages.
using ImageBlock = std::vector<uint8_t>;

// Tile indices 1-14 (index 0 unused).
enum TileIndex : uint8_t {
  TileNumber1 = 1,  // ... TileNumber8 = 8
  TileMine = 9,
  TileMineExploded = 10,
  TileFlag = 11,
  TileFlagWrong = 12,
  TileCovered = 13,
  TileEmpty = 14,
};
// Digit indices 0-9 are the digits.
enum DigitIndex : uint8_t { DigitMinus = 10, DigitBlank = 11 };

constexpr int kTileRecordSize = 134;
constexpr int kDigitRecordSize = 182;
constexpr int kBannerRecordSize = 3046;

extern ImageBlock TileImages[15];
extern ImageBlock DigitImages[12];
extern ImageBlock BannerImage;

// Whether a folder (a path ending in '/', or empty for the current
// directory) holds NORMAL.DSS, TITOL.DSS and BANDERA.DSS as regular files.
bool HoldsImageFiles(const char* folder);
// Reads NORMAL.DSS, TITOL.DSS and BANDERA.DSS from the pictures' folder.
// Returns true on failure: a file missing, short, no regular file, or failing
// to read or close.
// All three files are tried, and every block is allocated, whatever happens.
bool LoadImages();
void FreeImages();
