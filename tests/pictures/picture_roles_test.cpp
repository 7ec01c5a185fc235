// Every picture keeps the size of its record and draws its role in the colour
// indices that the colour editor names for it, so a recoloured scheme changes
// exactly the parts of the pictures that the player meant.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "picture_sources.h"
#include "screen/image_files.h"

namespace pictures_test {
namespace {

std::set<int> Indices(const char* hexDigits) {
  std::set<int> indices;
  for (const char* c = hexDigits; *c; ++c)
    indices.insert(std::stoi(std::string(1, *c), nullptr, 16));
  return indices;
}

struct Case {
  ImageFileSource file;
  PictureSource source;
};

std::vector<Case> AllPictures() {
  std::vector<Case> cases;
  for (const ImageFileSource& file : kImageFiles) {
    for (const PictureSource& source : file.pictures) cases.push_back({file, source});
  }
  return cases;
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.source.path;
}

class EveryPicture : public ::testing::TestWithParam<Case> {};

TEST_P(EveryPicture, FillsOneRecordExactly) {
  const dss::Picture picture = LoadSource(GetParam().source.path);
  EXPECT_EQ(dss::EncodeBlock(picture).size(), static_cast<size_t>(GetParam().file.recordBytes))
      << picture.width << " x " << picture.height;
}

TEST_P(EveryPicture, UsesOnlyTheIndicesOfItsRole) {
  const dss::Picture picture = LoadSource(GetParam().source.path);
  const std::set<int> allowed = Indices(GetParam().source.allowed);
  std::set<int> used;
  for (uint8_t index : picture.pixels) used.insert(index);
  for (int index : used)
    EXPECT_TRUE(allowed.count(index)) << "index " << index << " is not its own";
  for (int index : Indices(GetParam().source.required)) {
    EXPECT_TRUE(used.count(index)) << "index " << index << " does not appear";
  }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.source.path;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name.substr(0, name.size() - 4);
}

INSTANTIATE_TEST_SUITE_P(Assets, EveryPicture, ::testing::ValuesIn(AllPictures()), CaseName);

std::vector<dss::Picture> LoadAll(std::span<const PictureSource> sources) {
  std::vector<dss::Picture> pictures;
  for (const PictureSource& source : sources) pictures.push_back(LoadSource(source.path));
  return pictures;
}

TEST(TilePictures, AreSixteenSquareWithTheGridLineOnTopAndLeft) {
  // The field draws its own edge lines on the right and bottom; every tile
  // brings the top and left ones, so the grid reads whatever lies where.
  for (const dss::Picture& tile : LoadAll(kTileSources)) {
    ASSERT_EQ(tile.width, 16);
    ASSERT_EQ(tile.height, 16);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(tile.At(i, 0), 8) << "top row, x " << i;
      EXPECT_EQ(tile.At(0, i), 8) << "left column, y " << i;
    }
  }
}

TEST(TilePictures, DrawTheirFigureOnTheSquareTheyStandFor) {
  // A number or mine shows on revealed ground and a flag on a covered
  // square: wherever the figure is not drawn, the tile must be exactly that
  // square, or the grid and the bevel would jump when a cell changes.
  const std::vector<dss::Picture> tiles = LoadAll(kTileSources);
  const dss::Picture& covered = tiles[TileCovered - 1];
  const dss::Picture& empty = tiles[TileEmpty - 1];
  const struct {
    int tile;
    uint8_t figure;
    const dss::Picture& square;
  } cases[] = {
      {1, 1, empty}, {2, 2, empty}, {3, 3, empty},  {4, 4, empty},         {5, 5, empty},
      {6, 6, empty}, {7, 9, empty}, {8, 10, empty}, {TileMine, 11, empty}, {TileFlag, 11, covered},
  };
  for (const auto& c : cases) {
    const dss::Picture& tile = tiles[c.tile - 1];
    int figurePixels = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (tile.At(x, y) == c.figure && c.square.At(x, y) != c.figure) {
          ++figurePixels;
          continue;
        }
        EXPECT_EQ(tile.At(x, y), c.square.At(x, y))
            << "tile " << c.tile << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(figurePixels, 0) << "tile " << c.tile << " shows no figure";
  }
}

TEST(TilePictures, CoveredSquareCarriesADeepShadow) {
  // With the built-in colours the covered face (12) and revealed ground (7)
  // are close greys; the shadow on the covered square's bottom and right is
  // what tells them apart across a board. It stays three pixels deep along
  // both sides, away from the mitred corners.
  const dss::Picture covered = LoadSource(kTileSources[TileCovered - 1].path);
  const dss::Picture empty = LoadSource(kTileSources[TileEmpty - 1].path);
  for (int i = 3; i < 13; ++i) {
    for (int depth = 1; depth <= 3; ++depth) {
      EXPECT_EQ(covered.At(16 - depth, i), 8) << "right shadow, row " << i;
      EXPECT_EQ(covered.At(i, 16 - depth), 8) << "bottom shadow, column " << i;
      EXPECT_NE(empty.At(16 - depth, i), 8) << "revealed ground is flat, row " << i;
    }
    EXPECT_EQ(covered.At(i, i), 12) << "face";
  }
}

TEST(DigitPictures, KeepTheirOverlappedColumnBlank) {
  // The counters draw digits 15 pixels apart, so the next digit covers the
  // 16th column: it must hold background only, like the blank digit.
  const std::vector<dss::Picture> digits = LoadAll(kDigitSources);
  const dss::Picture& blank = digits[11];
  const uint8_t background = blank.At(0, 0);
  for (uint8_t index : blank.pixels) ASSERT_EQ(index, background);
  for (const dss::Picture& digit : digits) {
    ASSERT_EQ(digit.width, 16);
    ASSERT_EQ(digit.height, 22);
    for (int y = 0; y < 22; ++y) {
      EXPECT_EQ(digit.At(0, y), background) << "left column, y " << y;
      EXPECT_EQ(digit.At(15, y), background) << "overlapped column, y " << y;
    }
  }
}

TEST(ImageFilePictures, DifferFromEachOtherWithinAFile) {
  for (const ImageFileSource& file : kImageFiles) {
    const std::vector<dss::Picture> pictures = LoadAll(file.pictures);
    for (size_t i = 0; i < pictures.size(); ++i) {
      for (size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_NE(pictures[i], pictures[j])
            << file.pictures[i].path << " and " << file.pictures[j].path;
      }
    }
  }
}

}  // namespace
}  // namespace pictures_test
