// The picture texts behind each image file, in record order, with the colour
// indices that each picture's role allows and the ones it must show.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dss_block.h"
#include "picture_text.h"

namespace pictures_test {

struct PictureSource {
  const char* path;      // under the assets folder
  const char* allowed;   // colour indices as hex digits
  const char* required;  // indices that must appear: the picture's own role
};

struct ImageFileSource {
  const char* name;
  int recordBytes;
  std::span<const PictureSource> pictures;
};

// Numbers on a revealed cell: background 7, edges 8, the number's own index.
// Mines in 11 on a revealed cell; flags in 11 on a covered square (12) or,
// when wrong, on a revealed one; counter digits in 13 on black (11).
inline constexpr PictureSource kTileSources[] = {
    {"tiles/number1.txt", "781", "781"}, {"tiles/number2.txt", "782", "782"},
    {"tiles/number3.txt", "783", "783"}, {"tiles/number4.txt", "784", "784"},
    {"tiles/number5.txt", "785", "785"}, {"tiles/number6.txt", "786", "786"},
    {"tiles/number7.txt", "789", "789"}, {"tiles/number8.txt", "78a", "78a"},
    {"tiles/mine.txt", "78b", "78b"},    {"tiles/mine_exploded.txt", "78b", "78b"},
    {"tiles/flag.txt", "78bc", "8bc"},   {"tiles/flag_wrong.txt", "78b", "78b"},
    {"tiles/covered.txt", "78c", "8c"},  {"tiles/empty.txt", "78", "78"},
};
inline constexpr PictureSource kDigitSources[] = {
    {"digits/digit0.txt", "bd", "bd"}, {"digits/digit1.txt", "bd", "bd"},
    {"digits/digit2.txt", "bd", "bd"}, {"digits/digit3.txt", "bd", "bd"},
    {"digits/digit4.txt", "bd", "bd"}, {"digits/digit5.txt", "bd", "bd"},
    {"digits/digit6.txt", "bd", "bd"}, {"digits/digit7.txt", "bd", "bd"},
    {"digits/digit8.txt", "bd", "bd"}, {"digits/digit9.txt", "bd", "bd"},
    {"digits/minus.txt", "bd", "bd"},  {"digits/blank.txt", "b", "b"},
};
// The banner sits on the new-record box's face (7) beside its outline and
// texts (13); it may use the field's greys and black as well.
inline constexpr PictureSource kBannerSources[] = {
    {"banner/banner.txt", "78bcd", "7bd"},
};

inline constexpr ImageFileSource kImageFiles[] = {
    {"NORMAL.DSS", 134, kTileSources},
    {"TITOL.DSS", 182, kDigitSources},
    {"BANDERA.DSS", 3046, kBannerSources},
};

// Reads a picture text of the assets folder; fails the test when it cannot.
dss::Picture LoadSource(const char* path);

dss::Bytes ReadBytes(const std::string& path);  // empty when unreadable

}  // namespace pictures_test
