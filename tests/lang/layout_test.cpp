// Every text that a screen places, in every edition, measured with our own
// small font: it stays on the screen and inside its box, and ends before the
// field or box that follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/cp437.h"
#include "pc/video.h"
#include "records/game_settings.h"

namespace {

constexpr int kScreenRight = 639;

// The horizontal extent of a text drawn at its placement: [left, right).
struct Extent {
  int left, right;
};

Extent ExtentAt(const Placement& where, const std::string& text) {
  const int width = graphics::TextWidth(text);
  switch (where.align) {
    case Align::kCentre:
      return {where.x - width / 2, where.x - width / 2 + width};
    case Align::kRight:
      return {where.x - width, where.x};
    case Align::kLeft:
      break;
  }
  return {where.x, where.x + width};
}

Placement LeftAt(int x, int y) {
  return {Align::kLeft, static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

int InkPixels() {
  const platform::VideoState& v = platform::Video();
  int ink = 0;
  for (int i = 0; i < v.width * v.height; ++i) ink += v.pixels[i] != 0;
  return ink;
}

// Where the ink left on the screen lies, for failure messages.
std::string WhereInkIs() {
  const platform::VideoState& v = platform::Video();
  int left = v.width, right = -1, top = v.height, bottom = -1;
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) {
      if (v.pixels[y * v.width + x] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return "ink left at x " + std::to_string(left) + "-" + std::to_string(right) + ", y " +
         std::to_string(top) + "-" + std::to_string(bottom);
}

std::string TextOf(MessageId id) {
  const char* text = Text(id);
  return text ? text : "";
}

// One placed text and the horizontal room it must stay within: [from, to].
struct PlacedText {
  std::string what;
  Placement where;
  std::string text;
  int from, to;
};

class Layout : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { SelectEditionForTests(GetParam()); }
  void TearDown() override { SelectEditionForTests("en"); }

  // Opens the screen in mode with the small font at size.
  void OpenScreen(int mode, int size) {
    graphics::InitGraph(graphics::kVgaDriver, mode, "");
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, size);
  }

  static void ExpectInside(const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) {
      const Extent e = ExtentAt(t.where, t.text);
      EXPECT_GE(e.left, t.from) << t.what << ": \"" << platform::Cp437ToUtf8(t.text) << "\"";
      EXPECT_LE(e.right, t.to) << t.what << ": \"" << platform::Cp437ToUtf8(t.text) << "\"";
    }
  }

  platform::ScriptedMachine machine_;
};

TEST_P(Layout, LeaveGameBoxTextsStayInsideTheBox) {
  OpenScreen(graphics::kVgaHi, 7);
  const EditionProfile& p = Profile();
  // The box outline, 3 pixels thick, is centred on x 80 and 560, y 150 and 330.
  constexpr int kInsideLeft = 82, kInsideRight = 558, kInsideBottom = 328;
  std::vector<PlacedText> texts;
  for (int i = 0; i < 4; ++i) {
    texts.push_back({"leave line " + std::to_string(i + 1), p.leave[i],
                     TextOf(static_cast<MessageId>(MSG_LEAVE_1 + i)), kInsideLeft, kInsideRight});
    EXPECT_LE(p.leave[i].y + graphics::TextHeight(texts.back().text), kInsideBottom);
  }
  ExpectInside(texts);
}

TEST_P(Layout, NewRecordBoxTextsStayInsideTheBox) {
  OpenScreen(graphics::kVgaHi, 7);
  const EditionProfile& p = Profile();
  // Outline centred on x 98 and 542; the best-times rows start at x 120.
  constexpr int kInsideLeft = 100, kInsideRight = 540;
  std::vector<PlacedText> texts = {
      {"congratulations", p.congrats, TextOf(MSG_CONGRATS), kInsideLeft, kInsideRight},
      {"beaten", p.beaten, TextOf(MSG_BEATEN), kInsideLeft, kInsideRight},
      {"name prompt", p.askName, TextOf(MSG_ASK_NAME), kInsideLeft, kInsideRight},
      {"table head", LeftAt(120, 108), TextOf(MSG_NEWREC_HEAD), kInsideLeft, kInsideRight},
  };
  for (int level = 1; level <= 10; ++level) {
    texts.push_back({"level line " + std::to_string(level), p.levelLine, RecordLevelLine(level),
                     kInsideLeft, kInsideRight});
  }
  ExpectInside(texts);
  // A row: the letter, ": " and a name cut to 310 pixels at x 120, then the
  // time padded to 4 characters at x 480.
  for (char letter = 'A'; letter <= 'J'; ++letter) {
    EXPECT_LE(120 + graphics::TextWidth(std::string(1, letter) + ": ") + 310, 480) << letter;
  }
  EXPECT_LE(480 + graphics::TextWidth("9999"), kInsideRight);
}

TEST_P(Layout, ColourQuestionsStayOnTheScreen) {
  OpenScreen(graphics::kVgaLo, 6);
  const EditionProfile& p = Profile();
  ExpectInside({
      {"restore question", p.restoreColours, TextOf(MSG_RESTORE_COLOURS), 0, kScreenRight},
      {"save question", p.saveColours, TextOf(MSG_SAVE_COLOURS), 0, kScreenRight},
  });
}

TEST_P(Layout, TitleScreenLinesStayOnTheScreenAndInTheClickBand) {
  OpenScreen(graphics::kVgaLo, 7);
  const EditionProfile& p = Profile();
  const Extent date = ExtentAt(p.date, TextOf(MSG_DATE));
  std::vector<PlacedText> texts = {
      {"credit", p.credit, CreditLine(), 0, kScreenRight},
      {"date", p.date, TextOf(MSG_DATE), 0, kScreenRight},
  };
  // Every part of a menu line can be clicked; the first one shares rows with
  // the date and must end before it.
  for (int i = 0; i < 5; ++i) {
    const int end = i == 0 ? std::min<int>(p.menuBandEndX, date.left) : p.menuBandEndX;
    texts.push_back({"menu line " + std::to_string(i + 1), LeftAt(100, 95 + 18 * i),
                     TextOf(static_cast<MessageId>(MSG_MENU_PLAY + i)), 100, end});
  }
  ExpectInside(texts);
}

TEST_P(Layout, LevelScreenLinesStayOnTheScreen) {
  OpenScreen(graphics::kVgaLo, 6);
  const EditionProfile& p = Profile();
  std::vector<PlacedText> texts = {
      {"prompt", p.levelPrompt, TextOf(MSG_LEVEL_PROMPT), 0, kScreenRight},
      {"custom line", p.levelCustom, TextOf(MSG_LEVEL_CUSTOM), 0, kScreenRight},
  };
  for (int level = 1; level <= 10; ++level) {
    const LevelRow& row = LevelTable[level - 1];
    Placement at = p.levelLines;
    at.y = static_cast<int16_t>(at.y + 15 * (level - 1));
    texts.push_back({"level line " + std::to_string(level), at,
                     LevelLine(level, row.width, row.height, row.mines), 0, kScreenRight});
  }
  ExpectInside(texts);
}

TEST_P(Layout, CustomBoardPromptsEndBeforeTheirFields) {
  OpenScreen(graphics::kVgaLo, 6);
  const EditionProfile& p = Profile();
  constexpr int kPromptX = 50;
  const int largestCount = 39 * 27 - 2;
  ExpectInside({
      {"current width", LeftAt(kPromptX, 25), CurrentWidthLine(39), 0, kScreenRight},
      {"width prompt", LeftAt(kPromptX, 40), TextOf(MSG_ASK_WIDTH), 0, p.widthFieldX - 1},
      {"width field", LeftAt(p.widthFieldX, 40), "39", 0, kScreenRight},
      {"current height", LeftAt(kPromptX, 75), CurrentHeightLine(27), 0, kScreenRight},
      {"height prompt", LeftAt(kPromptX, 90), TextOf(MSG_ASK_HEIGHT), 0, p.heightFieldX - 1},
      {"height field", LeftAt(p.heightFieldX, 90), "27", 0, kScreenRight},
      {"mines prompt", LeftAt(kPromptX, 130), MinesPrompt(largestCount), 0, p.minesFieldX - 1},
      {"mines field", LeftAt(p.minesFieldX, 130), std::to_string(largestCount), 0, kScreenRight},
  });
}

TEST_P(Layout, BestTimesHeadingsStayApart) {
  OpenScreen(graphics::kVgaLo, 6);
  const EditionProfile& p = Profile();
  ExpectInside({
      {"title", p.recordsTitle, TextOf(MSG_RECORDS_TITLE), 0, kScreenRight},
      {"name heading", LeftAt(98, 20), TextOf(MSG_RECORDS_HEAD_NAME), 0, 491},
      {"time heading", LeftAt(492, 20), TextOf(MSG_RECORDS_HEAD_TIME), 0, kScreenRight},
  });
}

TEST_P(Layout, ColourEditorTextsStayOnTheScreenAndClearOfTheTiles) {
  OpenScreen(graphics::kVgaHi, 6);
  const EditionProfile& p = Profile();
  std::vector<PlacedText> texts = {
      {"title", p.colourTitle, TextOf(MSG_COLOUR_TITLE), 0, kScreenRight},
      {"hint", p.colourHint, TextOf(MSG_COLOUR_HINT), 0, kScreenRight},
      {"back", p.colourBack, TextOf(MSG_COLOUR_BACK), 0, kScreenRight},
  };
  // An element's highlight bar reaches 5 pixels past its name: in the left
  // column it must end before the tile column at x 313; in the right column
  // the screen's edge may cut the bar but not the name.
  constexpr int kBarMargin = 5, kTileX = 313;
  for (int k = 0; k < 15; ++k) {
    const std::string name = TextOf(static_cast<MessageId>(MSG_ELEMENT_1 + k));
    const bool leftColumn = name[0] >= '1' && name[0] <= '8';
    texts.push_back({"element " + std::to_string(k), LeftAt(leftColumn ? 100 : 400, 0), name, 0,
                     leftColumn ? kTileX - 1 - kBarMargin : kScreenRight});
  }
  ExpectInside(texts);
}

// The value box of a prompt runs from where its text ends to 30 pixels on.
// The boxes printed beside ours were measured with another font; ours may
// lie up to about 12% away from them.
TEST_P(Layout, BrightnessValueBoxesStayOnTheScreenAndInTheClearedArea) {
  OpenScreen(graphics::kVgaHi, 6);
  const EditionProfile& p = Profile();
  struct ReferenceBoxes {
    const char* edition;
    int redX, greenX, blueX;
  };
  constexpr ReferenceBoxes kReference[] = {
      {"en", 503, 523, 511}, {"es", 571, 581, 570}, {"de", 466, 478, 476},
      {"fr", 488, 476, 476}, {"ca", 536, 510, 508},
  };
  const ReferenceBoxes* reference = nullptr;
  for (const ReferenceBoxes& r : kReference) {
    if (std::string(r.edition) == GetParam()) reference = &r;
  }
  ASSERT_NE(reference, nullptr);
  const int referenceX[3] = {reference->redX, reference->greenX, reference->blueX};
  const ColourComponent components[3] = {ColourComponent::kRed, ColourComponent::kGreen,
                                         ColourComponent::kBlue};
  const char* names[3] = {"red", "green", "blue"};
  const int x = p.brightnessPromptX;
  for (int i = 0; i < 3; ++i) {
    const int y = 360 + 30 * i;
    const int boxLeft = x + graphics::TextWidth(BrightnessPrompt(components[i]));
    const int boxRight = boxLeft + 30;
    const int ours = boxLeft - x, theirs = referenceX[i] - x;
    std::printf(
        "[%s] %-5s value box x %d-%d (y %d-%d); with the other font %d-%d; prompt %d "
        "pixels wide, %+.1f%%\n",
        GetParam(), names[i], boxLeft, boxRight, y + 4, y + 18, referenceX[i], referenceX[i] + 30,
        ours, 100.0 * (ours - theirs) / theirs);
    EXPECT_LE(boxRight, kScreenRight) << names[i];
    EXPECT_LE(std::abs(boxLeft - referenceX[i]), referenceX[i] * 12 / 100) << names[i];
    // The area cleared after the three prompts covers every value box.
    EXPECT_LE(p.clearedPromptArea[0], x);
    EXPECT_GE(p.clearedPromptArea[2], boxRight) << names[i];
    EXPECT_LE(p.clearedPromptArea[1], y + 4);
    EXPECT_GE(p.clearedPromptArea[3], y + 18) << names[i];
  }
}

// What the three prompts and their typed values draw lies inside their value
// boxes and the area cleared after them, so nothing of them stays behind.
TEST_P(Layout, ClearingThePromptAreaLeavesNothingOfThePrompts) {
  OpenScreen(graphics::kVgaHi, 6);
  const EditionProfile& p = Profile();
  const ColourComponent components[3] = {ColourComponent::kRed, ColourComponent::kGreen,
                                         ColourComponent::kBlue};
  // Typed values that a box must cover: accepted ones and refused ones.
  const char* values[] = {"63", "88", "$F", "+5", "-1"};
  graphics::SetColor(14);
  graphics::SetFillStyle(graphics::kEmptyFill, 0);
  for (int i = 0; i < 3; ++i) {
    const int y = 360 + 30 * i;
    const std::string prompt = BrightnessPrompt(components[i]);
    const int boxLeft = p.brightnessPromptX + graphics::TextWidth(prompt);
    for (const char* value : values) {
      graphics::ClearDevice();
      graphics::OutTextXY(boxLeft, y, value);
      graphics::Bar(boxLeft, y + 4, boxLeft + 30, y + 18);
      EXPECT_EQ(InkPixels(), 0) << "value \"" << value << "\" at y " << y
                                << " is not covered by its box: " << WhereInkIs();
    }
  }
  graphics::ClearDevice();
  for (int i = 0; i < 3; ++i) {
    const int y = 360 + 30 * i;
    graphics::MoveTo(p.brightnessPromptX, y);
    graphics::OutText(BrightnessPrompt(components[i]));
    graphics::OutText("$F");
  }
  ASSERT_GT(InkPixels(), 0);
  const int16_t* area = p.clearedPromptArea;
  graphics::Bar(area[0], area[1], area[2], area[3]);
  EXPECT_EQ(InkPixels(), 0) << "the cleared area leaves part of the prompts on the screen: "
                            << WhereInkIs();
}

INSTANTIATE_TEST_SUITE_P(Editions, Layout, testing::Values("en", "es", "de", "fr", "ca"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
