// The title word of every edition, drawn at its rest positions and filled
// from its seeds the way the title screen does it: no fill may escape into
// the background, and every closed part of every letter must take its
// letter's colour while the counters stay background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/text_interior.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/video.h"
#include "title_regions.h"

namespace {

constexpr int kTitleTop = 35;
constexpr int kOutline = 15;

class TitleFill : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    SelectEditionForTests(GetParam());
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, "");
    graphics::SetPalette(7, 62);  // as the title screen shows it
    graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
    graphics::SetUserCharSize(5, 2, 3, 2);
  }
  void TearDown() override { SelectEditionForTests("en"); }

  static void DrawLetter(int i) {
    const char text[2] = {Text(TITLE_WORD)[i], '\0'};
    graphics::OutTextXY(Profile().titleLetters[i].restX, kTitleTop, text);
  }

  // Whether a pixel lies inside the outline of any letter of the word, by the
  // glyphs' own contours.
  static bool InsideSomeLetter(int px, int py) {
    const EditionProfile& profile = Profile();
    const graphics::detail::TextScale scale = graphics::detail::CurrentScale();
    for (int i = 0; i < profile.titleLetterCount; ++i) {
      const auto code = static_cast<uint8_t>(Text(TITLE_WORD)[i]);
      if (graphics::detail::InsideGlyph(graphics::detail::CurrentFont(), scale,
                                        profile.titleLetters[i].restX, kTitleTop, code, px, py)) {
        return true;
      }
    }
    return false;
  }

  static std::vector<uint8_t> Screen() {
    const uint8_t* pixels = platform::Video().pixels;
    return std::vector<uint8_t>(pixels,
                                pixels + title_fit::kScreenWidth * title_fit::kScreenHeight);
  }

  platform::ScriptedMachine machine_;
};

TEST_P(TitleFill, LettersStandLeftToRightInsideTheScreen) {
  const EditionProfile& profile = Profile();
  ASSERT_EQ(profile.titleLetterCount, std::string(Text(TITLE_WORD)).size());
  int previousRight = -1;
  for (int i = 0; i < profile.titleLetterCount; ++i) {
    graphics::ClearDevice();
    DrawLetter(i);
    title_fit::InkBox box{};
    ASSERT_TRUE(title_fit::OutlineBox(platform::Video().pixels, box)) << "letter " << i + 1;
    EXPECT_GT(box.left, previousRight + 1) << "letter " << i + 1 << " touches the one before";
    EXPECT_GE(box.left, 0);
    EXPECT_LT(box.right, title_fit::kScreenWidth);
    EXPECT_LE(box.bottom, 127) << "ink must stay clear of the menu after the scroll";
    previousRight = box.right;
  }
}

TEST_P(TitleFill, SeedsFillEveryClosedPartOfTheirLetterAndNothingElse) {
  const EditionProfile& profile = Profile();
  const int n = profile.titleLetterCount;
  std::vector<title_fit::InkBox> boxes(n);
  for (int i = 0; i < n; ++i) {
    graphics::ClearDevice();
    DrawLetter(i);
    ASSERT_TRUE(title_fit::OutlineBox(platform::Video().pixels, boxes[i]));
  }
  // The outlines alone tell where ink and counters are.
  graphics::ClearDevice();
  for (int i = 0; i < n; ++i) DrawLetter(i);
  const std::vector<uint8_t> outlines = Screen();
  const title_fit::RegionMap map = title_fit::FindRegions(outlines.data());

  graphics::ClearDevice();
  for (int i = 0; i < n; ++i) {
    graphics::SetFillStyle(graphics::kSolidFill, i + 1);
    DrawLetter(i);
    const TitleLetter& letter = profile.titleLetters[i];
    ASSERT_GE(letter.seedCount, 1);
    ASSERT_LE(letter.seedCount, 2);
    for (int s = 0; s < letter.seedCount; ++s)
      graphics::FloodFill(letter.seedX[s], letter.seedY[s], kOutline);
  }
  const std::vector<uint8_t> filled = Screen();
  const std::string png = std::string("title_") + GetParam() + ".png";
  machine_->WriteScreenPng(png.c_str());

  ASSERT_EQ(filled.size(), outlines.size());
  std::vector<int> wrongPixels(map.regions.size(), 0);
  std::vector<int> regionColour(map.regions.size(), -1);
  std::vector<int> insidePixels(map.regions.size(), 0);
  for (size_t p = 0; p < filled.size(); ++p) {
    const int label = map.labels[p];
    if (label == -1) {
      ASSERT_EQ(filled[p], kOutline) << "an outline pixel was painted over";
      continue;
    }
    if (regionColour[label] == -1) regionColour[label] = filled[p];
    if (filled[p] != regionColour[label]) ++wrongPixels[label];
    const int x = static_cast<int>(p) % title_fit::kScreenWidth;
    const int y = static_cast<int>(p) / title_fit::kScreenWidth;
    insidePixels[label] += InsideSomeLetter(x, y);
  }
  EXPECT_EQ(regionColour[0], 0) << "a fill escaped into the background";
  EXPECT_EQ(wrongPixels[0], 0) << "a fill escaped into the background";
  for (size_t r = 1; r < map.regions.size(); ++r) {
    const title_fit::Region& region = map.regions[r];
    SCOPED_TRACE("region at x " + std::to_string(region.left) + "-" + std::to_string(region.right) +
                 ", y " + std::to_string(region.top) + "-" + std::to_string(region.bottom));
    // A closed region is ink when the glyph contours hold most of it; the
    // fitting tool's rule, by outlines crossed, must agree.
    const bool ink = 2 * insidePixels[r] > region.pixels;
    EXPECT_EQ(region.IsInk(), ink) << "the contours and the outline count disagree";
    EXPECT_EQ(wrongPixels[r], 0) << "a region filled only in part";
    if (!ink) {
      EXPECT_EQ(regionColour[r], 0) << "a counter was filled";
      continue;
    }
    // Ink is filled in the colour of the letter whose outline holds it.
    const int colour = regionColour[r];
    ASSERT_GE(colour, 1) << "a closed part of a letter was left unfilled";
    ASSERT_LE(colour, n);
    const title_fit::InkBox& box = boxes[colour - 1];
    EXPECT_TRUE(region.left > box.left && region.right < box.right && region.top > box.top &&
                region.bottom < box.bottom)
        << "ink in colour " << colour << " lies outside letter " << colour;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, TitleFill, testing::Values("en", "es", "de", "fr", "ca"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
