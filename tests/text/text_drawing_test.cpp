// Drawing text: the current position, justification, the viewport, the XOR
// write mode, glyph coverage of the editions' texts, and texts that run off
// the screen.
#include <algorithm>
#include <set>
#include <string>

#include "lang/edition_tables.h"
#include "lang/message_id.h"
#include "support/editions.h"
#include "text_fixture.h"

namespace {

const auto& kEditions = test_support::kEditionTables;

using TextDrawing = TextTest;

TEST_F(TextDrawing, OutTextMovesThePositionRightByTheWidthAndOutTextXYLeavesIt) {
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  graphics::MoveTo(50, 360);
  const std::string pieces[] = {"Input ", "red", " component brightness (from 0 to 63): "};
  int expectedX = 50;
  for (const std::string& piece : pieces) {
    graphics::OutText(piece);
    expectedX += graphics::TextWidth(piece);
    EXPECT_EQ(graphics::GetX(), expectedX);
    EXPECT_EQ(graphics::GetY(), 360);
  }
  graphics::OutTextXY(10, 10, "Colour selection");
  EXPECT_EQ(graphics::GetX(), expectedX);
  EXPECT_EQ(graphics::GetY(), 360);
}

// Line entry echoes a name one character at a time: the pieces must give the
// very pixels of the whole text.
TEST_F(TextDrawing, TextDrawnInPiecesMatchesTheWholeText) {
  const std::string texts[] = {
      "Introdu\x8b"
      "u la nova grand\x85ria (de 10 a 39):",
      "M\x94"
      "chten Sie die neue Farben-stellung bewahren? (J/N)",
      "WAVY ##&& ;;"};
  for (int size : {6, 7}) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, size);
    for (const std::string& text : texts) {
      graphics::ClearDevice();
      graphics::OutTextXY(30, 200, text);
      const std::vector<uint8_t> whole = Screen();
      graphics::ClearDevice();
      graphics::MoveTo(30, 200);
      for (char c : text) graphics::OutText(std::string(1, c));
      EXPECT_EQ(Screen(), whole) << text << " size " << size;
    }
  }
}

TEST_F(TextDrawing, JustificationPlacesTheTextAroundTheAnchor) {
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  const std::string text = "Congratulations!";
  const int width = graphics::TextWidth(text);
  const int height = graphics::TextHeight(text);
  constexpr int kBottom = 0, kMiddle = 1;
  const struct {
    int horizontal, vertical;
    int boxLeft, boxTop;  // where the text's box must start for an anchor at (320, 240)
  } cases[] = {
      {graphics::kLeftText, graphics::kTopText, 320, 240},
      {graphics::kCenterText, graphics::kTopText, 320 - width / 2, 240},
      {graphics::kRightText, graphics::kTopText, 320 - width, 240},
      {graphics::kLeftText, kBottom, 320, 240 - height},
      {graphics::kRightText, kMiddle, 320 - width, 240 - height / 2},
  };
  graphics::ClearDevice();
  graphics::OutTextXY(0, 0, text);
  const InkBox reference = FindInk();  // the ink of the text's box placed at (0, 0)
  for (const auto& c : cases) {
    graphics::ClearDevice();
    graphics::SetTextJustify(c.horizontal, c.vertical);
    graphics::OutTextXY(320, 240, text);
    const InkBox ink = FindInk();
    EXPECT_EQ(ink.left, c.boxLeft + reference.left) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.right, c.boxLeft + reference.right) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.top, c.boxTop + reference.top) << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(ink.bottom, c.boxTop + reference.bottom) << c.horizontal << "/" << c.vertical;
  }
  // The ink of a left-justified text starts at its x; a right-justified one
  // ends before its x.
  EXPECT_LE(reference.left, 2);
  EXPECT_LE(reference.right, width - 1);
  EXPECT_GE(reference.right, width - 4);
}

TEST_F(TextDrawing, JustificationOutsideTheRangeIsIgnored) {
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  graphics::SetTextJustify(graphics::kRightText, graphics::kTopText);
  graphics::SetTextJustify(3, graphics::kTopText);
  graphics::SetTextJustify(graphics::kLeftText, -1);
  graphics::OutTextXY(300, 100, "abc");
  const InkBox ink = FindInk();
  EXPECT_LT(ink.right, 300);  // still right-justified
}

TEST_F(TextDrawing, TextFollowsTheViewportOrigin) {
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  graphics::OutTextXY(110, 60, "inside the viewport");
  const std::vector<uint8_t> direct = Screen();
  graphics::ClearDevice();
  graphics::SetViewPort(100, 50, 639, 479, 0);
  graphics::OutTextXY(10, 10, "inside the viewport");
  EXPECT_EQ(Screen(), direct);
  // Clipping is off: text at negative viewport coordinates is still drawn.
  graphics::ClearDevice();
  graphics::OutTextXY(-90, -40, "inside the viewport");
  const InkBox ink = FindInk();
  EXPECT_FALSE(ink.Empty());
  EXPECT_LT(ink.left, 100);
}

// The title slides its letters in by drawing them twice in XOR: every pixel of
// a text is written once, so the second drawing restores the screen exactly,
// and overlapping strokes do not cancel.
TEST_F(TextDrawing, XorTextDrawnTwiceLeavesTheScreenAsItWas) {
  const struct {
    int font, size, x, y;
    const char* text;
  } cases[] = {
      {graphics::kSmallFont, 6, 40, 100, "X#&*\xe1\xa8 l\xfal (Y/N)"},
      {graphics::kSmallFont, 7, 600, 470, "text off the bottom right"},
      {graphics::kSmallFont, 7, -9, -6, "Wk off the top left"},
      {graphics::kBoldFont, graphics::kUserCharSize, -40, 35, "Zx"},
      {graphics::kBoldFont, graphics::kUserCharSize, 300, 35, "Kolbetraxen"},
  };
  graphics::SetUserCharSize(5, 2, 3, 2);
  for (const auto& c : cases) {
    PaintTexture();
    const std::vector<uint8_t> before = Screen();
    graphics::SetTextStyle(c.font, graphics::kHorizDir, c.size);
    graphics::SetColor(13);
    graphics::SetWriteMode(graphics::kXorPut);
    graphics::OutTextXY(c.x, c.y, c.text);
    EXPECT_NE(Screen(), before) << c.text;
    graphics::OutTextXY(c.x, c.y, c.text);
    EXPECT_EQ(Screen(), before) << c.text;
    graphics::SetWriteMode(graphics::kCopyPut);
  }
}

TEST_F(TextDrawing, XorOnBlackDrawsEveryPixelThatCopyDraws) {
  const struct {
    int font, size;
    const char* text;
  } cases[] = {
      {graphics::kSmallFont, 6, "X#&*@$%\xe1\xa4\x87"},
      {graphics::kSmallFont, 7, "WAVY xz ##"},
      {graphics::kBoldFont, graphics::kUserCharSize, "Mxk"},
  };
  graphics::SetUserCharSize(5, 2, 3, 2);
  for (const auto& c : cases) {
    graphics::SetTextStyle(c.font, graphics::kHorizDir, c.size);
    graphics::SetColor(14);
    graphics::ClearDevice();
    graphics::OutTextXY(20, 40, c.text);
    const std::vector<uint8_t> copied = Screen();
    graphics::ClearDevice();
    graphics::SetWriteMode(graphics::kXorPut);
    graphics::OutTextXY(20, 40, c.text);
    graphics::SetWriteMode(graphics::kCopyPut);
    EXPECT_EQ(Screen(), copied) << c.text;
  }
}

// Every character of code page 437 that a text of some edition holds must
// draw something in the small font, and every letter of a title word in the
// bold font.
TEST_F(TextDrawing, EveryCharacterTheEditionsUseHasAGlyph) {
  std::set<uint8_t> used, titleLetters;
  for (const lang::EditionTables* e : kEditions) {
    for (int id = 0; id < kMessageCount; ++id) {
      const char* text = e->text(static_cast<MessageId>(id));
      for (; text != nullptr && *text != '\0'; ++text) used.insert(static_cast<uint8_t>(*text));
    }
    for (const char* c = e->text(TITLE_WORD); *c != '\0'; ++c) {
      titleLetters.insert(static_cast<uint8_t>(*c));
    }
  }
  ASSERT_TRUE(used.count(0xE1));  // ß, so the catalogues are really read
  const struct {
    int font, size;
    const std::set<uint8_t>& codes;
  } cases[] = {{graphics::kSmallFont, 6, used},
               {graphics::kSmallFont, 7, used},
               {graphics::kBoldFont, 4, titleLetters}};
  for (const auto& c : cases) {
    graphics::SetTextStyle(c.font, graphics::kHorizDir, c.size);
    for (uint8_t code : c.codes) {
      if (code == ' ') continue;
      graphics::ClearDevice();
      graphics::OutTextXY(100, 100, std::string(1, static_cast<char>(code)));
      EXPECT_FALSE(FindInk().Empty()) << "code " << int{code} << " font " << c.font;
    }
  }
}

// The title menu's five lines stand 18 rows apart at size 7: drawn in two
// alternating colours, no pixel of one line may lie on or next to a pixel of
// the line below ("game" over "dificulty" ran a g's tail into the f).
TEST_F(TextDrawing, TitleMenuLinesKeepAFreeRowBetweenThem) {
  const MessageId menu[] = {MSG_MENU_PLAY, MSG_MENU_LEVEL, MSG_MENU_COLOURS, MSG_MENU_RECORDS,
                            MSG_MENU_EXIT};
  graphics::SetGraphMode(graphics::kVgaLo);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  const platform::VideoState& v = platform::Video();
  for (const lang::EditionTables* e : kEditions) {
    graphics::ClearDevice();
    for (int i = 0; i < 5; ++i) {
      graphics::SetColor(1 + i % 2);
      graphics::OutTextXY(100, 95 + 18 * i, e->text(menu[i]));
    }
    int touching = 0;
    for (int y = 1; y + 1 < v.height; ++y) {
      for (int x = 1; x + 1 < v.width; ++x) {
        const uint8_t here = v.pixels[y * platform::kScreenWidth + x];
        if (here == 0) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const uint8_t neighbour = v.pixels[(y + dy) * platform::kScreenWidth + x + dx];
            if (neighbour != 0 && neighbour != here) ++touching;
          }
        }
      }
    }
    EXPECT_EQ(touching, 0) << e->profile.code;
  }
}

TEST_F(TextDrawing, CodesWithoutAGlyphDrawNothingAndTakeASpace) {
  for (int font : {graphics::kSmallFont, graphics::kBoldFont}) {
    graphics::SetTextStyle(font, graphics::kHorizDir, 6);
    for (int code : {0, 7, 31, 127}) {
      const std::string text(1, static_cast<char>(code));
      graphics::ClearDevice();
      graphics::OutTextXY(100, 100, text);
      EXPECT_TRUE(FindInk().Empty()) << "code " << code;
      EXPECT_EQ(graphics::TextWidth(text), graphics::TextWidth(" ")) << "code " << code;
    }
  }
}

TEST_F(TextDrawing, TextFarOffTheScreenDrawsNothing) {
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, 10);
  const std::string longText(255, 'W');
  const struct {
    int x, y;
  } places[] = {{-1000000, 100}, {1000000, 100}, {100, -1000000}, {100, 1000000}};
  for (const auto& p : places) {
    graphics::OutTextXY(p.x, p.y, longText);
    EXPECT_TRUE(FindInk().Empty()) << p.x << ", " << p.y;
  }
}

TEST_F(TextDrawing, NothingIsDrawnWithoutAGraphicsMode) {
  graphics::CloseGraph();
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  graphics::OutTextXY(10, 10, "text mode");
  graphics::MoveTo(0, 0);
  graphics::OutText("text mode");
  const std::vector<uint8_t> pixels = Screen();
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
}

}  // namespace
