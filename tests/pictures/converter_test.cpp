// The converter from picture texts to image blocks: what it reads, the block
// layout it writes (checked against the game's own PutImage), and the build's
// image files as the assets in record order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "bgi/graphics.h"
#include "dss_block.h"
#include "host/scripted/scripted_backend.h"
#include "pc/video.h"
#include "picture_sources.h"
#include "picture_text.h"

namespace pictures_test {
namespace {

TEST(ParsePicture, ReadsRowsOfHexDigitsAndSkipsNotesAndBlankLines) {
  dss::Picture picture;
  // An empty string means success. The carriage return and the trailing space are dropped, and
  // neither the notes nor the blank line counts as a row.
  ASSERT_EQ(dss::ParsePicture("# a note\n\n0f1\r\nab9 \n# another\n", picture), "");
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, (std::vector<uint8_t>{0, 15, 1, 10, 11, 9}));
}

TEST(ParsePicture, RefusesMalformedTextAndSaysWhere) {
  struct Bad {
    const char* text;
    const char* message;
  };
  const Bad cases[] = {
      {"", "no pixel rows"},
      {"# only a note\n", "no pixel rows"},
      {"0123\n012\n", "line 2: row of 3 pixels, expected 4"},
      {"01\n\n0g\n", "line 3: 'g' at column 2"},
      {"0A\n", "line 1: 'A' at column 2"},
      {"0 1\n", "line 1: ' ' at column 2"},
  };
  for (const Bad& bad : cases) {
    dss::Picture picture;
    // A marker value, to show that a failed parse writes nothing to its output.
    picture.width = 99;
    const std::string error = dss::ParsePicture(bad.text, picture);
    EXPECT_NE(error.find(bad.message), std::string::npos) << bad.text << " gave: " << error;
    EXPECT_EQ(picture.width, 99) << "a refused text leaves the picture alone";
  }
}

// The game's graphics library draws a block onto the scripted screen, and the
// screen is read back: an independent decoder of the layout.
dss::Picture DrawnByPutImage(const dss::Bytes& block, int width, int height) {
  graphics::SetGraphMode(graphics::kVgaHi);
  // Column 3 is not a multiple of eight, so the block's bytes do not line up with the screen's
  // byte boundaries. The reading below must use the same offset.
  graphics::PutImage(3, 5, block, graphics::kCopyPut);
  dss::Picture drawn{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) drawn.pixels.push_back(platform::PixelAt(3 + x, 5 + y));
  }
  return drawn;
}

class BlockLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics::ResetGraphicsState();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
  }
  // As a member it is built before SetUp starts the graphics and lasts until the test body is
  // done.
  platform::ScriptedMachine machine_;
};

TEST_F(BlockLayout, EveryWidthRoundTripsThroughPutImage) {
  std::mt19937 random(7);
  // Widths sit on and around multiples of eight, where the bytes per plane row change: 8 needs
  // one, 9 needs two.
  const int sizes[][2] = {{1, 1}, {7, 3}, {8, 2}, {9, 4}, {16, 16}, {17, 5}, {63, 2}, {64, 95}};
  for (const auto& size : sizes) {
    dss::Picture picture{size[0], size[1], {}};
    for (int i = 0; i < size[0] * size[1]; ++i) picture.pixels.push_back(random() % 16);
    const dss::Bytes block = dss::EncodeBlock(picture);

    const size_t planeBytes = (static_cast<size_t>(size[0]) + 7) / 8;
    // Four header bytes, four planes for each row, and two spare bytes at the end: 9 x 4 gives 6 +
    // 4 * 2 * 4 = 38.
    ASSERT_EQ(block.size(), 6 + 4 * planeBytes * size[1]);
    // The header holds width and height less one, each as a 16-bit word with its low byte first.
    EXPECT_EQ(block[0] | block[1] << 8, size[0] - 1);
    EXPECT_EQ(block[2] | block[3] << 8, size[1] - 1);
    EXPECT_EQ(block[block.size() - 2], 0) << "spare bytes";
    EXPECT_EQ(block[block.size() - 1], 0) << "spare bytes";
    // Width 9 fills two bytes and leaves 7 bits over, mask 127; width 8 leaves none, and the mask
    // 0 then lets any byte pass.
    const int unusedBits = static_cast<int>(8 * planeBytes) - size[0];
    const uint8_t unusedMask = static_cast<uint8_t>((1 << unusedBits) - 1);
    for (size_t planeRow = 0; planeRow < 4 * static_cast<size_t>(size[1]); ++planeRow) {
      EXPECT_EQ(block[4 + planeRow * planeBytes + planeBytes - 1] & unusedMask, 0)
          << "unused low bits of plane row " << planeRow << ", width " << size[0];
    }

    EXPECT_EQ(DrawnByPutImage(block, size[0], size[1]), picture) << size[0] << " x " << size[1];
    // The converter's own decoder must agree as well, as a check apart from the screen.
    dss::Picture decoded;
    ASSERT_TRUE(dss::DecodeBlock(block, decoded));
    EXPECT_EQ(decoded, picture);
  }
}

TEST_F(BlockLayout, EveryAssetIsDrawnExactlyAsItsText) {
  for (const ImageFileSource& file : kImageFiles) {
    for (const PictureSource& source : file.pictures) {
      const dss::Picture picture = LoadSource(source.path);
      EXPECT_EQ(DrawnByPutImage(dss::EncodeBlock(picture), picture.width, picture.height), picture)
          << source.path;
    }
  }
}

TEST(DecodeBlock, StopsAtTheRowsTheBytesHold) {
  dss::Picture picture{16, 16, std::vector<uint8_t>(256, 12)};
  const dss::Bytes block = dss::EncodeBlock(picture);
  dss::Picture decoded;
  // A row of 16 pixels takes 2 bytes in each of 4 planes, 8 in all. These 47 bytes hold the
  // header, five rows and 3 bytes over, so the height comes out as 5 although the header says 16.
  ASSERT_TRUE(dss::DecodeBlock(std::span(block).first(4 + 5 * 8 + 3), decoded));
  EXPECT_EQ(decoded.width, 16);
  EXPECT_EQ(decoded.height, 5);
  EXPECT_FALSE(dss::DecodeBlock(std::span(block).first(4 + 7), decoded)) << "not one whole row";
  EXPECT_FALSE(dss::DecodeBlock(std::span(block).first(3), decoded)) << "no whole header";
}

TEST(DecodeFile, WalksBlocksOfDifferentSizes) {
  const dss::Picture small{3, 2, {1, 2, 3, 4, 5, 6}};
  const dss::Picture wide{20, 1, std::vector<uint8_t>(20, 9)};
  dss::Bytes file = dss::EncodeBlock(small);
  const dss::Bytes second = dss::EncodeBlock(wide);
  file.insert(file.end(), second.begin(), second.end());
  // The small block takes 14 bytes and the wide one 18, so this tail starts at 32. Its 5 bytes
  // cannot hold the 12 that one row of the wide picture needs, and no third picture comes out.
  file.insert(file.end(), second.begin(), second.begin() + 5);  // a cut-off header and a bit
  EXPECT_EQ(dss::DecodeFile(file), (std::vector<dss::Picture>{small, wide}));
}

TEST(BuiltImageFiles, HoldTheAssetsInRecordOrder) {
  for (const ImageFileSource& file : kImageFiles) {
    // Blocks follow one another with nothing between them, so a picture's place in the list fixes
    // its offset in the file; reordering the list changes the expected bytes.
    dss::Bytes expected;
    for (const PictureSource& source : file.pictures) {
      const dss::Bytes block = dss::EncodeBlock(LoadSource(source.path));
      expected.insert(expected.end(), block.begin(), block.end());
    }
    EXPECT_EQ(ReadBytes(std::string(GAME_IMAGE_DIR) + "/" + file.name), expected) << file.name;
  }
}

}  // namespace
}  // namespace pictures_test
