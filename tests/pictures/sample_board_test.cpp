// The pictures where the player sees them: a lost game on the playing field
// and the new-record box, composed from the build's image files with the
// built-in colours and written to the build's pictures folder for viewing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/png_file.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/video.h"
#include "picture_sources.h"
#include "records/colour_table.h"
#include "screen/apply_colours.h"
#include "screen/image_files.h"
#include "support/golden_picture.h"

namespace pictures_test {
namespace {

namespace fs = std::filesystem;

// A lost game: '*' a mine left hidden, 'X' the struck mine, 'F' a flag on a
// mine, 'W' a flag on a safe cell, 'o' a revealed safe cell, '.' a covered
// safe cell.
constexpr int kColumns = 16;
constexpr int kRows = 12;
// Rows come first, so a cell is kLostGame[r][c]. Each string must be kColumns characters long,
// because the loops go by that constant and not by the string's length.
constexpr const char* kLostGame[kRows] = {
    "ooooooo*o**o....",  //
    "oooooooo*o***...",  //
    "oooooooo*.*F*...",  //
    "oooooooo..FoF...",  //
    "oooooooo..***o..",  //
    "ooooooooooooooo.",  //
    "oooooFooooooo*F.",  //
    "ooooooooooooo*o*",  //
    "oooo*ooooooo.X**",  //
    "**F*ooooo*ooWo..",  //
    "*o**oooooooo***.",  //
    "***ooooooooo...*",  //
};

bool IsMine(int c, int r) {
  // Cells off the board count as free of mines, which lets NeighbouringMines look past the edges
  // without checks of its own.
  if (c < 0 || r < 0 || c >= kColumns || r >= kRows) return false;
  const char cell = kLostGame[r][c];
  return cell == '*' || cell == 'X' || cell == 'F';
}

int NeighbouringMines(int c, int r) {
  int count = 0;
  for (int dr = -1; dr <= 1; ++dr) {
    // The cell itself is left out, and each true condition adds one. Column 8 of row 0 has mines
    // to its left, right and below, so it counts 3; column 11 of row 3 is ringed by mines and
    // counts 8.
    for (int dc = -1; dc <= 1; ++dc) count += (dc != 0 || dr != 0) && IsMine(c + dc, r + dr);
  }
  return count;
}

// The tile shown on each cell of the loss display.
int TileShown(int c, int r) {
  switch (kLostGame[r][c]) {
    case '*':
      return TileMine;
    case 'X':
      return TileMineExploded;
    case 'F':
      return TileFlag;
    case 'W':
      return TileFlagWrong;
    case '.':
      return TileCovered;
    default:
      // The count doubles as the tile index, so 1 to 8 pick the number tiles directly. Index 0 is
      // never a tile, so a count of 0 needs TileEmpty.
      return NeighbouringMines(c, r) == 0 ? TileEmpty : NeighbouringMines(c, r);
  }
}

class OnTheScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    // The image files are looked up in the current directory, so the test steps into the build's
    // image folder for the load and back out afterwards.
    fs::current_path(GAME_IMAGE_DIR);
    ASSERT_FALSE(LoadImages()) << "the image files of the build should load";
    fs::current_path(home_);
    SelectEditionForTests("en");
    ResetColourTable();
    graphics::ResetGraphicsState();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
    ApplyColourTable();
  }
  void TearDown() override { FreeImages(); }

  // The whole screen, and the part around the pictures three times larger.
  void WritePicture(const char* name, int left, int top, int right, int bottom) {
    fs::create_directories(GAME_PICTURES_DIR);
    const std::string path = std::string(GAME_PICTURES_DIR) + "/" + name;
    EXPECT_TRUE(machine_->WriteScreenPng((path + ".png").c_str())) << path;
    test_support::ExpectGoldenPicture(name, path + ".png");
    constexpr int kZoom = 3;
    // Both bounds are inclusive, hence the + 1.
    const int width = (right - left + 1) * kZoom;
    const int height = (bottom - top + 1) * kZoom;
    std::vector<uint8_t> rgb;
    const platform::VideoState& video = platform::Video();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The integer division repeats each screen pixel over a 3 x 3 square. Its colour index
        // selects a palette register, which selects a DAC entry, whose 6-bit components are
        // widened to 8 bits below.
        const uint8_t* dac =
            video.dac[video.palette[platform::PixelAt(left + x / kZoom, top + y / kZoom)]];
        for (int i = 0; i < 3; ++i) rgb.push_back(platform::Expand6To8(dac[i]));
      }
    }
    EXPECT_TRUE(platform::WriteRgbPng((path + "_zoomed.png").c_str(), width, height, rgb.data()));
  }

  platform::ScriptedMachine machine_;

 private:
  fs::path home_;
};

// Four counter positions 15 pixels apart; `text` right-aligned in four
// characters, a blank drawn as the blank digit unless the clock skips it.
void DrawCounter(int x, const char* text, bool drawBlanks) {
  // The text must hold at least four characters, since its length is not looked at.
  for (int i = 0; i < 4; ++i) {
    const char ch = text[i];
    if (ch == ' ' && !drawBlanks) continue;
    const int digit = ch == '-' ? DigitMinus : ch == ' ' ? DigitBlank : ch - '0';
    // Digits are 22 pixels high, so they fill rows -26 to -5, inside the 32-pixel strip above the
    // field.
    graphics::PutImage(x + 15 * i, -26, DigitImages[digit], graphics::kCopyPut);
  }
}

TEST_F(OnTheScreen, LostGameShowsEveryTileAsDrawn) {
  const int width = 16 * kColumns;
  const int height = 16 * kRows;
  // The 256 x 192 field is centred on x 320 and y 251, which puts its corner at 192, 155.
  const int left = 320 - 8 * kColumns;
  const int top = 251 - 8 * kRows;
  // From here on coordinates count from the field's corner. The last argument turns clipping off,
  // so the frame and the counters can be drawn at negative positions.
  graphics::SetViewPort(left, top, 640 - left, 502 - top, 0);
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  graphics::Bar(-10, -32, 0, height);
  graphics::Bar(width, -32, width + 10, height + 10);
  graphics::Bar(-10, height, width + 10, height + 10);
  // Tiles bring only their top and left grid lines, so the field's right and bottom edges are
  // drawn here in 8, at x 256 and y 192.
  graphics::SetFillStyle(graphics::kSolidFill, 8);
  graphics::SetColor(8);
  graphics::Bar(0, height, width, height);
  graphics::Line(width, 0, width, height);
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  graphics::Bar(0, -32, width, -1);

  int flags = 0;
  int mines = 0;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      // Wrong flags count as well, so the counter shows the mines less all flags. This board gives
      // 40 - 7 = 33, which "%4d" pads to the four characters that DrawCounter reads.
      flags += kLostGame[r][c] == 'F' || kLostGame[r][c] == 'W';
      mines += IsMine(c, r);
      graphics::PutImage(16 * c, 16 * r, TileImages[TileShown(c, r)], graphics::kCopyPut);
    }
  }
  char minesLeft[16];
  std::snprintf(minesLeft, sizeof minesLeft, "%4d", mines - flags);
  DrawCounter(10, minesLeft, true);
  DrawCounter(width - 70, " 137", false);
  WritePicture("lost_game", left - 10, top - 32, 640 - left + 10, 502 - top + 10);

  bool shown[15] = {};
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const int tile = TileShown(c, r);
      shown[tile] = true;
      const dss::Picture picture = LoadSource(kTileSources[tile - 1].path);
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          // The expected pixel comes from the picture text and not from the loaded block, so the
          // image file and its loading are checked too. PixelAt takes whole-screen coordinates, so
          // the viewport's corner is added back.
          ASSERT_EQ(platform::PixelAt(left + 16 * c + x, top + 16 * r + y), picture.At(x, y))
              << "cell " << c << ", " << r << " pixel " << x << ", " << y;
        }
      }
    }
  }
  // Fails when a change to the board leaves some tile without a cell, because the loop above would
  // then never compare that tile.
  for (int tile = 1; tile <= 14; ++tile) EXPECT_TRUE(shown[tile]) << "tile " << tile << " unseen";
}

TEST_F(OnTheScreen, BannerSitsInTheNewRecordBoxAboveItsTexts) {
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kThickWidth);
  graphics::SetColor(13);
  // The box runs from 98 to 542, so its middle is x 320, the point on which the texts are centred.
  graphics::Bar3D(98, 96, 542, 384, 0, false);
  graphics::PutImage(285, 110, BannerImage, graphics::kCopyPut);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  graphics::SetTextJustify(graphics::kCenterText, graphics::kTopText);
  graphics::OutTextXY(320, 220, Text(MSG_CONGRATS));
  graphics::OutTextXY(320, 245, Text(MSG_BEATEN));
  graphics::OutTextXY(320, 270, std::string(Text(MSG_FOR_LEVEL)) + "C" + Text(MSG_FOR_LEVEL_END));
  graphics::OutTextXY(320, 305, Text(MSG_ASK_NAME));
  WritePicture("new_record_box", 96, 94, 544, 386);

  // The banner's drawing: every pixel not of the box face.
  int leftmost = 640, rightmost = -1, lowest = -1;
  // The scan starts inside the thick outline and stops before row 220, where the first text line
  // begins, so only the banner can supply pixels other than 7.
  for (int y = 99; y < 220; ++y) {
    for (int x = 101; x <= 539; ++x) {
      if (platform::PixelAt(x, y) == 7) continue;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
      lowest = std::max(lowest, y);
    }
  }
  // A rightmost still at -1 means that nothing was found, and the checks below would only compare
  // starting values.
  ASSERT_GE(rightmost, 0) << "nothing of the banner shows";
  EXPECT_LE(lowest, 210) << "the banner crowds the first text line";
  EXPECT_NEAR((leftmost + rightmost) / 2.0, 320, 1.0) << "centred over the centred texts";
}

}  // namespace
}  // namespace pictures_test
