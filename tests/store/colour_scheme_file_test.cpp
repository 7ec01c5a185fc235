/*
 * Checks how the COLORS file and the global ColourTable pass values to each other. A scheme gets
 * into the file through SaveColourScheme or as raw bytes from PutFile; opening, applying and
 * closing it then follow in that order, and the table and the file are compared with what went in.
 * Because the table is global, it is put back to the built-in colours before a scheme is read, so
 * that changed colours can only have come from the file.
 */
#include <cstring>

#include "records/colour_table.h"
#include "scratch_directory.h"
#include "store/saved_files.h"

namespace {

using ColourSchemeFileTest = InScratchDirectory;

bool TableIsBuiltIn() {
  return std::memcmp(ColourTable, kBuiltInColourTable, sizeof ColourTable) == 0;
}

TEST_F(ColourSchemeFileTest, MissingFileIsNotOffered) {
  ColourSchemeFile file;
  EXPECT_FALSE(OpenColourScheme(file));
  // Applying and closing after a refused opening must be harmless: the table stays built-in and no
  // file appears.
  ApplyOfferedColourScheme(file);
  CloseColourScheme(file);
  EXPECT_TRUE(TableIsBuiltIn());
  EXPECT_TRUE(DirectoryIsEmpty());
}

// Sixteen red, green, blue triples in palette order.
TEST_F(ColourSchemeFileTest, SavesAndRestoresTheWholeTable) {
  ColourTable[0] = {1, 2, 3};
  ColourTable[7] = {63, 0, 31};
  ColourTable[15] = {61, 62, 63};
  SaveColourScheme();
  const Bytes saved = FileBytes("COLORS");
  ASSERT_EQ(saved.size(), 48u);
  // Entry 0 as set above, then entry 1 with its built-in 0, 0, 63.
  EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 6), (Bytes{1, 2, 3, 0, 0, 63}));
  // Entry 7 starts at byte 3 * 7 = 21.
  EXPECT_EQ(Bytes(saved.begin() + 21, saved.begin() + 24), (Bytes{63, 0, 31}));
  EXPECT_EQ(Bytes(saved.end() - 6, saved.end()), (Bytes{63, 63, 63, 61, 62, 63}));

  ResetColourTable();
  ColourSchemeFile file;
  ASSERT_TRUE(OpenColourScheme(file));
  CloseColourScheme(file);  // the player said no
  EXPECT_TRUE(TableIsBuiltIn());

  ASSERT_TRUE(OpenColourScheme(file));
  ApplyOfferedColourScheme(file);
  CloseColourScheme(file);
  EXPECT_EQ(FileBytes("COLORS"), saved);
  // Guards the loop below: a table still built-in would mean that nothing had been applied.
  ASSERT_FALSE(TableIsBuiltIn());
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bytes({ColourTable[i].red, ColourTable[i].green, ColourTable[i].blue}),
              Bytes(saved.begin() + 3 * i, saved.begin() + 3 * i + 3));
  }
}

// Like a missing file, an unusable scheme is not offered: no question is
// asked, and the table and the file stay as they were.
TEST_F(ColourSchemeFileTest, UnusableSchemeIsNotOffered) {
  // A component of 20 is acceptable, so the one byte changed in each is the sole reason for
  // refusal; first and last place show that the whole scheme is checked.
  Bytes tooBright0(48, 20), tooBright47(48, 20);
  tooBright0[0] = 64;
  tooBright47[47] = 255;
  const std::pair<const char*, Bytes> files[] = {
      {"empty", {}},
      {"short", Bytes(47, 20)},
      {"first red 64", tooBright0},
      {"last blue 255", tooBright47},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    PutFile("COLORS", bytes);
    ColourSchemeFile file;
    EXPECT_FALSE(OpenColourScheme(file));
    ApplyOfferedColourScheme(file);
    CloseColourScheme(file);
    EXPECT_TRUE(TableIsBuiltIn());
    EXPECT_EQ(FileBytes("COLORS"), bytes);
  }
}

// Only the first 48 bytes are the scheme: what follows, in range or not, is
// passed over.
TEST_F(ColourSchemeFileTest, ASchemeFollowedByMoreBytesIsOffered) {
  for (const size_t size : {49u, 96u}) {
    SCOPED_TRACE(size);
    ResetColourTable();
    Bytes bytes(size, 20);
    bytes[5] = 7;
    bytes.back() = 255;
    PutFile("COLORS", bytes);
    ColourSchemeFile file;
    ASSERT_TRUE(OpenColourScheme(file));
    ApplyOfferedColourScheme(file);
    CloseColourScheme(file);
    // Byte 5 is the blue of entry 1, as 3 * 1 + 2 = 5.
    EXPECT_EQ(Bytes({ColourTable[1].red, ColourTable[1].green, ColourTable[1].blue}),
              Bytes({20, 20, 7}));
    EXPECT_EQ(FileBytes("COLORS"), bytes);
  }
}

}  // namespace
