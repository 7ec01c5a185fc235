// Widths and heights of the stroked fonts: the calibration prompts, how
// widths add up and scale, and the heights the screens' erasing relies on.
#include <string>

#include "lang/edition_tables.h"
#include "lang/message_id.h"
#include "support/editions.h"
#include "text_fixture.h"

namespace {

const auto& kEditions = test_support::kEditionTables;

std::string TextOf(const lang::EditionTables* e, int id) {
  const char* t = e->text(static_cast<MessageId>(id));
  return t == nullptr ? std::string() : std::string(t);
}

using TextMetrics = TextTest;

// The colour editor's value boxes were laid out for prompts of these widths at
// size 6; our font may differ, but not by more than about 12%.
TEST_F(TextMetrics, BrightnessPromptsAreWithinTwelvePercentOfTheLayout) {
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  const struct {
    const char* prompt;
    int layoutWidth;
  } cases[] = {
      {"Input red component brightness (from 0 to 63): ", 453},
      {"Input green component brightness (from 0 to 63): ", 473},
      {"Input blue component brightness (from 0 to 63): ", 461},
  };
  for (const auto& c : cases) {
    const int width = graphics::TextWidth(c.prompt);
    EXPECT_NEAR(width, c.layoutWidth, c.layoutWidth * 0.12) << c.prompt;
    RecordProperty(c.prompt, width);
  }
}

// Line entry draws a text one character at a time and erases it the same way,
// so a text's width must be exactly the sum of its characters' widths.
TEST_F(TextMetrics, WidthIsTheSumOfTheCharacterWidthsForEveryEditionText) {
  const struct {
    int font, size;
  } styles[] = {{graphics::kSmallFont, 6},
                {graphics::kSmallFont, 7},
                {graphics::kBoldFont, graphics::kUserCharSize}};
  graphics::SetUserCharSize(5, 2, 3, 2);
  for (const auto& style : styles) {
    graphics::SetTextStyle(style.font, graphics::kHorizDir, style.size);
    for (const lang::EditionTables* e : kEditions) {
      for (int id = 0; id < kMessageCount; ++id) {
        const std::string text = TextOf(e, id);
        int sum = 0;
        for (char c : text) sum += graphics::TextWidth(std::string(1, c));
        ASSERT_EQ(graphics::TextWidth(text), sum)
            << "font " << style.font << " size " << style.size;
      }
    }
  }
}

TEST_F(TextMetrics, EveryCodeHasAWidthAndDigitsShareOneWithTheSmallBlank) {
  for (int font : {graphics::kSmallFont, graphics::kBoldFont}) {
    graphics::SetTextStyle(font, graphics::kHorizDir, 6);
    EXPECT_EQ(graphics::TextWidth(""), 0);
    for (int code = 0; code < 256; ++code) {
      EXPECT_GT(graphics::TextWidth(std::string(1, static_cast<char>(code))), 0) << "code " << code;
    }
    // Right-aligned numbers (times, mine counts) line up only with equal digits.
    for (char digit = '1'; digit <= '9'; ++digit) {
      EXPECT_EQ(graphics::TextWidth(std::string(1, digit)), graphics::TextWidth("0")) << digit;
    }
    EXPECT_LT(graphics::TextWidth("i"), graphics::TextWidth("m"));
  }
  // Numbers padded with blanks (the record table's "%4u") end where four
  // digits do, at every size of the small font.
  for (int size = 1; size <= 10; ++size) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, size);
    EXPECT_EQ(graphics::TextWidth("   7"), graphics::TextWidth("9999")) << "size " << size;
  }
}

TEST_F(TextMetrics, SizesScaleFromTheNaturalSizeFour) {
  const std::string text =
      "Herzlichen Gl\x81"
      "ckwunsch!";
  for (int font : {graphics::kSmallFont, graphics::kBoldFont}) {
    graphics::SetTextStyle(font, graphics::kHorizDir, 4);
    const int natural = graphics::TextWidth(text);
    const int naturalHeight = graphics::TextHeight(text);
    graphics::SetTextStyle(font, graphics::kHorizDir, 8);
    const int doubled = graphics::TextWidth(text);
    // Each character rounds on its own: at most half a pixel each way.
    EXPECT_NEAR(doubled, 2 * natural, static_cast<double>(text.size())) << "font " << font;
    EXPECT_NEAR(graphics::TextHeight(text), 2 * naturalHeight, 1) << "font " << font;
    // The user size 2/1 by 2/1 is size 8 exactly.
    graphics::SetTextStyle(font, graphics::kHorizDir, graphics::kUserCharSize);
    graphics::SetUserCharSize(2, 1, 2, 1);
    EXPECT_EQ(graphics::TextWidth(text), doubled);
    // Sizes beyond the range draw as the nearest end of it.
    graphics::SetTextStyle(font, graphics::kHorizDir, 25);
    const int clampedHigh = graphics::TextWidth(text);
    graphics::SetTextStyle(font, graphics::kHorizDir, 10);
    EXPECT_EQ(clampedHigh, graphics::TextWidth(text));
  }
}

TEST_F(TextMetrics, UserSizeWithAZeroOrNegativeFactorKeepsTheFactorsBefore) {
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
  graphics::SetUserCharSize(5, 2, 3, 2);
  const int width = graphics::TextWidth("Zandovelix");
  const int height = graphics::TextHeight("Zandovelix");
  const struct {
    int multX, divX, multY, divY;
  } refused[] = {{1, 0, 1, 1}, {1, 1, 1, 0}, {-5, 2, 3, 2}, {0, 1, 1, 1}};
  for (const auto& f : refused) {
    graphics::SetUserCharSize(f.multX, f.divX, f.multY, f.divY);
    EXPECT_EQ(graphics::TextWidth("Zandovelix"), width);
    EXPECT_EQ(graphics::TextHeight("Zandovelix"), height);
  }
}

// Capitals stand 4 rows below the text's top (where the screens' clearing bars
// start) down to TextHeight, the baseline.
TEST_F(TextMetrics, CapitalsStandFourRowsBelowTheTopDownToTextHeight) {
  const struct { int size, capitals; } sizes[] = {{6, 12}, {7, 14}};
  for (const auto& s : sizes) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, s.size);
    graphics::ClearDevice();
    graphics::OutTextXY(20, 100, "HEIGHT");
    const InkBox ink = FindInk();
    EXPECT_GE(ink.top, 104) << "size " << s.size;
    EXPECT_LE(ink.top, 105) << "size " << s.size;
    EXPECT_EQ(ink.bottom, 100 + graphics::TextHeight("HEIGHT")) << "size " << s.size;
    EXPECT_NEAR(ink.bottom - ink.top + 1, s.capitals, 1) << "size " << s.size;
  }
}

// The bars that clear text: line entry erases a character from its top-left
// corner to its width across and 4 rows below TextHeight down; the colour
// editor clears a typed value, and after the prompts the prompt area, from 4
// to 18 rows below the text's top at size 6. Every glyph keeps its ink inside
// the bars of the sizes they are used at.
TEST_F(TextMetrics, EveryGlyphStaysInsideTheBarsThatClearIt) {
  const struct {
    int size;
    int firstRow, lastRow;  // of the clearing bar, relative to the text's top; -1: TextHeight + 4
  } cases[] = {{6, 0, -1}, {7, 0, -1}, {6, 4, 18}};
  for (const auto& c : cases) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, c.size);
    for (int code = 1; code < 256; ++code) {
      const std::string text(1, static_cast<char>(code));
      const int lastRow = c.lastRow >= 0 ? c.lastRow : graphics::TextHeight(text) + 4;
      graphics::ClearDevice();
      graphics::OutTextXY(100, 100, text);
      const InkBox ink = FindInk();
      if (ink.Empty()) continue;
      EXPECT_GE(ink.left, 100) << "code " << code << " size " << c.size;
      EXPECT_LE(ink.right, 100 + graphics::TextWidth(text))
          << "code " << code << " size " << c.size;
      EXPECT_GE(ink.top, 100 + c.firstRow) << "code " << code << " size " << c.size;
      EXPECT_LE(ink.bottom, 100 + lastRow) << "code " << code << " size " << c.size;
    }
  }
}

// The 640 x 200 mode's layouts are in pixels like the other mode's: the same
// text style gives the same widths and the same pixels.
TEST_F(TextMetrics, ModeZeroDrawsWithTheSamePixelMetrics) {
  const std::string text = "S: Selecci\xa2n del nivel de dificultad";
  const struct {
    int font, size;
  } styles[] = {{graphics::kSmallFont, 6},
                {graphics::kSmallFont, 7},
                {graphics::kBoldFont, graphics::kUserCharSize}};
  for (const auto& style : styles) {
    std::vector<uint8_t> drawn[2];
    int widths[2] = {};
    const int modes[2] = {graphics::kVgaHi, graphics::kVgaLo};
    for (int i = 0; i < 2; ++i) {
      graphics::SetGraphMode(modes[i]);
      graphics::SetTextStyle(style.font, graphics::kHorizDir, style.size);
      graphics::SetUserCharSize(5, 2, 3, 2);
      widths[i] = graphics::TextWidth(text);
      graphics::OutTextXY(3, 35, text);
      drawn[i] = Screen();
      drawn[i].resize(640 * 200);
    }
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(drawn[0], drawn[1]) << "font " << style.font << " size " << style.size;
  }
}

}  // namespace
