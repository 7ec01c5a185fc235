/*
 * Gives each screen test a known starting state and ways to check what was drawn. SetUp makes the
 * scratch directory, then resets the shared records and drawing state for the English edition; a
 * test of another edition can call FreshRecords again. The readings of a rectangle all rest on
 * Pixel, while WritePicture saves the whole screen and compares it with a golden picture.
 */
#include "screen_test.h"

#include <fstream>
#include <iterator>

#include "bgi/graphics.h"
#include "game/moves.h"
#include "lang/edition_select.h"
#include "pc/services/mouse.h"
#include "pc/video.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "shell/colours_changed.h"
#include "shell/new_record.h"
#include "support/golden_picture.h"

namespace shell_test {

void ScreenTest::SetUp() {
  scratch_ = std::make_unique<test_support::ScratchDirectory>("shell_test");
  FreshRecords("en");
}

void ScreenTest::TearDown() {
  scratch_.reset();
}

void ScreenTest::FreshRecords(const char* edition) {
  SelectEditionForTests(edition);
  GameSettings = DefaultGameSettings();
  ResetColourTable();
  ColoursChanged = false;
  graphics::ResetGraphicsState();
  SetRankedWinHandler(NewRecordCheck);  // as the program does at start-up
}

void ScreenTest::EnterTitleScreenState() {
  MouseReset();
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, "");
  graphics::SetBkColor(1);
  graphics::SetColor(15);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  MouseShow();
}

void ScreenTest::WritePicture(const std::string& name) {
  fs::create_directories(GAME_SCREENS_DIR);
  const std::string path = std::string(GAME_SCREENS_DIR) + "/" + name + ".png";
  // A failed write is reported without ending the function, so the comparison below still runs.
  EXPECT_TRUE(m->WriteScreenPng(path.c_str())) << path;
  test_support::ExpectGoldenPicture(name, path);
}

uint8_t Pixel(int x, int y) {
  return platform::PixelAt(x, y);
}

std::vector<uint8_t> Pixels(const Rect& r) {
  std::vector<uint8_t> out;
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) out.push_back(Pixel(x, y));
  }
  return out;
}

// The first match sets both ends, because the initial zeros are no real columns. Pixels lit at x =
// 12, 13 and 15 give left 12, right 15 and Middle() 13.
Extent LitExtent(const Rect& r, uint8_t colour) {
  Extent e;
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) {
      if (Pixel(x, y) != colour) continue;
      if (!e.found || x < e.left) e.left = x;
      if (!e.found || x > e.right) e.right = x;
      e.found = true;
    }
  }
  return e;
}

int CountColour(const Rect& r, uint8_t colour) {
  int n = 0;
  for (uint8_t p : Pixels(r)) n += p == colour;
  return n;
}

void UseSolidImages() {
  constexpr uint8_t kDigitsAllColour13[12] = {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13};
  test_support::UseSolidImages(kDigitsAllColour13);
}

void UseGameImages() {
  for (const char* name : {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"}) {
    fs::copy_file(fs::path(GAME_IMAGE_DIR) / name, name, fs::copy_options::overwrite_existing);
  }
  // LoadImages returns false on success. The copies are needed only until it returns, so they are
  // removed afterwards.
  ASSERT_FALSE(LoadImages()) << "the image files of the build should load";
  for (const char* name : {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"}) fs::remove(name);
}

double TypeKeys(platform::ScriptedBackend& b, double ms, std::string_view keys) {
  for (char k : keys) {
    // The cast keeps codes above 127 positive where char is signed. Three keys from 100 go in at
    // 100, 110 and 120, and 130 is returned.
    b.Key(ms, static_cast<uint8_t>(k));
    ms += 10;
  }
  return ms;
}

}  // namespace shell_test
