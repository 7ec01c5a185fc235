// Loading the three image files: which files make the loading fail, that all
// three are always tried and every block allocated, and the release.
#include "screen/image_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "pc/video.h"
#include "picture_sources.h"
#include "support/scratch_directory.h"

namespace pictures_test {
namespace {

namespace fs = std::filesystem;

// Ties an image file to the global blocks that its records fill. The span views those globals
// instead of copying them, so a set built after a load or a release shows their current state.
struct BlockSet {
  const char* file;
  std::span<ImageBlock> blocks;
  size_t recordBytes;
};

std::vector<BlockSet> Sets() {
  // The tile set starts at block 1 because index 0 is never a tile: record k of NORMAL.DSS belongs
  // to TileImages[k + 1].
  return {{"NORMAL.DSS", std::span(TileImages).subspan(1), kTileRecordSize},
          {"TITOL.DSS", std::span(DigitImages), kDigitRecordSize},
          {"BANDERA.DSS", std::span(&BannerImage, 1), kBannerRecordSize}};
}

// Each test runs in a fresh current directory holding copies of the build's
// three image files.
class InImageDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.CopyImageFiles(GAME_IMAGE_DIR);
    // The blocks are globals shared by the tests, so they are emptied here and again in TearDown
    // to keep one test's load out of the next.
    FreeImages();
  }
  void TearDown() override { FreeImages(); }

 private:
  test_support::ScratchDirectory scratch_{"pictures_test"};
};

enum class Change {
  kNone,
  kRemove,
  kCutOneByte,
  kEmpty,
  kAppendBytes,
  kMakeDirectory,
  kResizeFirst
};

void Apply(Change change, const char* file) {
  // Read before any change: the cut needs the original length, and the last two cases write an
  // edited copy back.
  dss::Bytes bytes = ReadBytes(file);
  switch (change) {
    case Change::kNone:
      return;
    case Change::kRemove:
      fs::remove(file);
      return;
    case Change::kMakeDirectory:
      fs::remove(file);
      fs::create_directory(file);
      return;
    case Change::kCutOneByte:
      fs::resize_file(file, bytes.size() - 1);
      return;
    case Change::kEmpty:
      fs::resize_file(file, 0);
      return;
    case Change::kAppendBytes:
      bytes.insert(bytes.end(), 700, 0x5A);
      break;
    case Change::kResizeFirst:  // the first record's header declares 32 x 8
      // The header stores each dimension less one, so 31 and 7 mean 32 and 8. At four bits a
      // pixel, 32 x 8 takes the same 128 bytes as 16 x 16, so the record keeps its length.
      bytes[0] = 31;
      bytes[2] = 7;
      break;
  }
  // Only the two cases that edit the bytes get here; the others have already returned. Opening
  // with "wb" empties the file, so the whole copy is written back.
  std::FILE* out = std::fopen(file, "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
  ASSERT_EQ(std::fclose(out), 0);
}

struct Case {
  const char* what;
  const char* file;
  Change change;
  // The expected result of LoadImages, which returns true for failure.
  bool fails;
};

const Case kCases[] = {
    {"all three whole", "NORMAL.DSS", Change::kNone, false},
    {"NORMAL.DSS missing", "NORMAL.DSS", Change::kRemove, true},
    {"TITOL.DSS missing", "TITOL.DSS", Change::kRemove, true},
    {"BANDERA.DSS missing", "BANDERA.DSS", Change::kRemove, true},
    {"NORMAL.DSS one byte short", "NORMAL.DSS", Change::kCutOneByte, true},
    {"TITOL.DSS one byte short", "TITOL.DSS", Change::kCutOneByte, true},
    {"BANDERA.DSS short of a spare byte", "BANDERA.DSS", Change::kCutOneByte, true},
    {"NORMAL.DSS empty", "NORMAL.DSS", Change::kEmpty, true},
    {"TITOL.DSS a folder that opens but cannot be read", "TITOL.DSS", Change::kMakeDirectory, true},
    {"NORMAL.DSS longer than its records", "NORMAL.DSS", Change::kAppendBytes, false},
    {"BANDERA.DSS longer than its record", "BANDERA.DSS", Change::kAppendBytes, false},
    {"a tile declaring another size", "NORMAL.DSS", Change::kResizeFirst, false},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class LoadImagesCase : public InImageDirectory, public ::testing::WithParamInterface<Case> {};

TEST_P(LoadImagesCase, TriesAllThreeFilesAndFillsEveryBlock) {
  Apply(GetParam().change, GetParam().file);
  EXPECT_EQ(LoadImages(), GetParam().fails);

  // Every block is allocated at its record size, and every file that is there
  // whole has been read into its blocks, whichever file failed.
  for (const BlockSet& set : Sets()) {
    const dss::Bytes bytes = ReadBytes(set.file);
    // An unreadable file comes back empty and counts as not whole. A file with extra bytes still
    // counts as whole, since only the length of its records matters.
    const bool whole = bytes.size() >= set.recordBytes * set.blocks.size();
    for (size_t k = 0; k < set.blocks.size(); ++k) {
      // A wrong size ends the test here, because std::equal below takes its length from the block
      // and could otherwise run past the file's bytes.
      ASSERT_EQ(set.blocks[k].size(), set.recordBytes) << set.file << " record " << k;
      if (!whole) continue;
      // Records follow one another without gaps: with 134-byte tile records, record 2 starts at
      // byte 268.
      const auto record = bytes.begin() + static_cast<std::ptrdiff_t>(k * set.recordBytes);
      EXPECT_TRUE(std::equal(set.blocks[k].begin(), set.blocks[k].end(), record))
          << set.file << " record " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadImagesCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             // GoogleTest wants only letters, digits and underscores in a name, so
                             // "NORMAL.DSS missing" becomes "NORMAL_DSS_missing". The cast is
                             // needed because isalnum is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST_F(InImageDirectory, ATileDeclaringAnotherSizeIsDrawnAtThatSize) {
  // The loader never looks at the headers: a tile record declaring 32 x 8
  // (which its 134 bytes hold) is drawn 32 wide and 8 high.
  Apply(Change::kResizeFirst, "NORMAL.DSS");
  ASSERT_FALSE(LoadImages());
  dss::Picture declared;
  ASSERT_TRUE(dss::DecodeBlock(TileImages[TileNumber1], declared));
  ASSERT_EQ(declared.width, 32);
  ASSERT_EQ(declared.height, 8);

  platform::ScriptedMachine machine;
  graphics::ResetGraphicsState();
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
  graphics::SetFillStyle(graphics::kSolidFill, 15);
  // The whole screen is 15 beforehand, so a pixel of another colour drawn outside the 32 x 8 area
  // stands out.
  graphics::Bar(0, 0, 639, 479);
  graphics::PutImage(100, 100, TileImages[TileNumber1], graphics::kCopyPut);
  // The scan takes in a one-pixel margin and goes on down to row 16, so it also covers the rows
  // that a 16-high tile would have reached.
  for (int y = -1; y <= 16; ++y) {
    for (int x = -1; x <= 32; ++x) {
      const bool inside = x >= 0 && x < 32 && y >= 0 && y < 8;
      EXPECT_EQ(platform::PixelAt(100 + x, 100 + y), inside ? declared.At(x, y) : 15)
          << x << ", " << y;
    }
  }
}

TEST_F(InImageDirectory, FreeImagesReleasesEveryBlock) {
  ASSERT_FALSE(LoadImages());
  FreeImages();
  for (const BlockSet& set : Sets()) {
    for (const ImageBlock& block : set.blocks) {
      EXPECT_TRUE(block.empty()) << set.file;
      // A container can be empty and still hold its storage, so the capacity is what shows the
      // release.
      EXPECT_EQ(block.capacity(), 0u) << set.file << ": the memory is given back";
    }
  }
  EXPECT_TRUE(TileImages[0].empty()) << "index 0 is never a tile";
}

}  // namespace
}  // namespace pictures_test
