// The specimen sheets of the graphics library, written as PNG files: both
// stroked fonts at the sizes the game uses with every code page 437 character
// that the editions need, the title word of each edition filled as the title
// screen fills it, the longest texts against the places they must fit, and a
// sample of every drawing call.
//
//   specimen [output directory]
//
// Sheets of the 640 x 200 mode are also written stretched to 640 x 480
// ("_shown"), as a monitor shows them, and the text sheet magnified.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/text_interior.h"
#include "bgi/text_metrics.h"
#include "host/scripted/png_file.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_tables.h"
#include "lang/message_id.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"

namespace {

struct Edition {
  const char* code;
  const lang::EditionTables* tables;
};
// The order here is the order of the samples on the shared sheets. Each edition takes 80 rows of
// FitSheet, so five use 400 of its 480 rows and a sixth would fill it.
const Edition kEditions[] = {{"en", &lang::kEnglishEdition},
                             {"es", &lang::kSpanishEdition},
                             {"de", &lang::kGermanEdition},
                             {"fr", &lang::kFrenchEdition},
                             {"ca", &lang::kCatalanEdition}};

// Set once in main, before the first sheet. WriteScaled puts the slash between it and the file
// name.
std::string outDir = ".";

// A message without a text in an edition's table comes back empty, so callers can run through
// every id and join texts without testing for null.
std::string Text(const Edition& e, MessageId id) {
  const char* t = e.tables->text(id);
  return t == nullptr ? std::string() : std::string(t);
}

// A window of the framebuffer through the palette, each pixel repeated
// xScale times across and each row yNum / yDen times down.
bool WriteScaled(const std::string& name, int left, int top, int width, int height, int xScale,
                 int yNum, int yDen) {
  // Nothing is clipped: the window asked for must lie inside the framebuffer. The colours are
  // looked up now, at writing, so a palette change made after drawing still shows in the file.
  const platform::VideoState& v = platform::Video();
  const int outW = width * xScale;
  const int outH = height * yNum / yDen;
  std::vector<uint8_t> rgb(static_cast<size_t>(outW) * outH * 3);
  for (int oy = 0; oy < outH; ++oy) {
    // Maps an output row back to its source row, rounding down. With 12 / 5, 200 rows become 480,
    // and output row 5 reads row 5 * 5 / 12 = 2 below the top.
    const int y = top + oy * yDen / yNum;
    for (int ox = 0; ox < outW; ++ox) {
      const uint8_t index = v.pixels[y * platform::kScreenWidth + left + ox / xScale];
      // A pixel passes through two tables: its low four bits pick a palette entry, and that entry
      // picks the DAC colour, whose 6-bit parts are widened to 8 bits for the PNG.
      const uint8_t* dac = v.dac[v.palette[index & 15]];
      for (int c = 0; c < 3; ++c) {
        rgb[(static_cast<size_t>(oy) * outW + ox) * 3 + c] = platform::Expand6To8(dac[c]);
      }
    }
  }
  const std::string path = outDir + "/" + name;
  if (!platform::WriteRgbPng(path.c_str(), outW, outH, rgb.data())) return false;
  std::printf("wrote %s\n", path.c_str());
  return true;
}

bool WriteScreen(const std::string& name) {
  return WriteScaled(name, 0, 0, platform::kScreenWidth, platform::Video().height, 1, 1, 1);
}

// The codes from `from` to `to`, both included, whose stroke data is not empty. A glyph ends where
// the next one starts, so code c needs start[c + 1] as well, and a call up to 255 reads
// start[256].
std::string CodesWithGlyphs(const graphics::detail::StrokeFont& font, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) {
    if (font.start[c + 1] > font.start[c]) s.push_back(static_cast<char>(c));
  }
  return s;
}

// Every character the editions' texts use, beyond ASCII.
std::string EditionCharacters() {
  // Marking by code drops duplicates and leaves the result in code order. The cast to uint8_t
  // matters where char is signed: code 130 would otherwise index the array at -126.
  bool used[256] = {};
  for (const Edition& e : kEditions) {
    for (int id = 0; id < kMessageCount; ++id) {
      for (char c : Text(e, static_cast<MessageId>(id))) used[static_cast<uint8_t>(c)] = true;
    }
  }
  std::string s;
  for (int c = 128; c < 256; ++c) {
    if (used[c]) s.push_back(static_cast<char>(c));
  }
  return s;
}

// Two blocks, size 7 and then size 6, list the characters; the edition samples follow. y runs down
// the sheet, and the blocks end at 106 and 204, so new lines in them push everything below further
// down.
void TextSheet() {
  graphics::SetGraphMode(graphics::kVgaHi);
  const graphics::detail::StrokeFont& small = graphics::detail::FontFor(graphics::kSmallFont);
  const std::string ascii1 = CodesWithGlyphs(small, 32, 79);
  const std::string ascii2 = CodesWithGlyphs(small, 80, 126);
  const std::string high = CodesWithGlyphs(small, 128, 255);
  int y = 2;
  for (int size : {7, 6}) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, size);
    graphics::SetColor(14);
    graphics::OutTextXY(4, y, "Small font, size " + std::to_string(size));
    y += 20;
    graphics::SetColor(15);
    for (const std::string* line : {&ascii1, &ascii2, &high}) {
      graphics::OutTextXY(4, y, *line);
      y += size == 7 ? 20 : 18;
    }
    graphics::OutTextXY(4, y, "Used by the editions: " + EditionCharacters());
    y += 24;
  }
  // A sample of each edition at both sizes.
  graphics::SetColor(11);
  for (const Edition& e : kEditions) {
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
    graphics::OutTextXY(4, y, Text(e, MSG_LEAVE_1) + " " + Text(e, MSG_LEAVE_2));
    y += 18;
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
    graphics::OutTextXY(4, y, Text(e, MSG_NEED_MOUSE) + " " + Text(e, MSG_RESTORE_COLOURS));
    y += 16;
  }
  WriteScreen("specimen_text.png");
  // The two zooms split the top 200 rows into a left and a right half, each 1280 x 800 when
  // magnified. They cover the character lists; the edition samples start at row 204, below both.
  WriteScaled("specimen_text_zoom.png", 0, 0, 320, 200, 4, 4, 1);
  WriteScaled("specimen_text_zoom2.png", 320, 0, 320, 200, 4, 4, 1);
}

// The title screen as it ends: the word drawn letter by letter with its top
// at y = 35 and filled from seeds inside each closed part, scrolled up by
// 56 pixels, then the credit, date and menu lines.
void TitleSheet(const Edition& e) {
  graphics::SetGraphMode(graphics::kVgaLo);
  graphics::SetPalette(7, 62);
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
  // Scales the font to 5/2 of its width and 3/2 of its height. The scale is fetched below only
  // after this call, since the fill seeds must be worked out for the size the letters are drawn
  // in.
  graphics::SetUserCharSize(5, 2, 3, 2);
  const std::string word = Text(e, TITLE_WORD);
  const graphics::detail::StrokeFont& font = graphics::detail::CurrentFont();
  const graphics::detail::TextScale scale = graphics::detail::CurrentScale();
  int x = 20;
  std::printf("%s %s:", e.code, word.c_str());
  // Each letter is drawn and filled before the next is started, in colour i + 1: the first in 1,
  // the second in 2. A seventh would get colour 7, the one remapped above. The positions and seeds
  // are printed as they are used.
  for (size_t i = 0; i < word.size(); ++i) {
    const std::string letter(1, word[i]);
    graphics::OutTextXY(x, 35, letter);
    graphics::SetFillStyle(graphics::kSolidFill, static_cast<int>(i + 1));
    std::printf(" %c@%d", word[i], x);
    for (const graphics::detail::InteriorRegion& r : graphics::detail::GlyphInterior(
             font, scale, x, 35, static_cast<uint8_t>(word[i]), 640, 200)) {
      // The fill spreads until it meets colour 15, so the outline must be closed and in that
      // colour. A letter with several separate parts needs one seed for each, hence the inner
      // loop.
      graphics::FloodFill(r.seedX, r.seedY, 15);
      std::printf(" (%d,%d)", r.seedX, r.seedY);
    }
    x += graphics::TextWidth(letter);
  }
  std::printf(" ends %d\n", x);
  platform::VideoState& v = platform::VideoForTests();
  // Rows 56 to 199 move to rows 0 to 143, and what stood in the top 56 rows is lost. Source and
  // target overlap, which memmove allows and memcpy does not. The 56 rows left at the bottom are
  // then cleared to colour 0.
  std::memmove(v.pixels, v.pixels + 56 * platform::kScreenWidth, 144 * platform::kScreenWidth);
  std::memset(v.pixels + 144 * platform::kScreenWidth, 0, 56 * platform::kScreenWidth);

  const EditionProfile& p = e.tables->profile;
  graphics::SetColor(15);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  // Justification stays set in the library after a call, so it goes back to left and top each
  // time. The menu lines below count on that: their x = 100 is a left edge.
  auto placed = [](const Placement& where, const std::string& text) {
    graphics::SetTextJustify(where.align == Align::kRight    ? graphics::kRightText
                             : where.align == Align::kCentre ? graphics::kCenterText
                                                             : graphics::kLeftText,
                             graphics::kTopText);
    graphics::OutTextXY(where.x, where.y, text);
    graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  };
  placed(p.credit, Text(e, MSG_CREDIT) + Text(e, MSG_AUTHOR));
  placed(p.date, Text(e, MSG_DATE));
  // Comes after the word is drawn, yet colours the whole sheet: the background is changed through
  // the palette, so pixels already holding 0 follow it.
  graphics::SetBkColor(1);
  const MessageId menu[] = {MSG_MENU_PLAY, MSG_MENU_LEVEL, MSG_MENU_COLOURS, MSG_MENU_RECORDS,
                            MSG_MENU_EXIT};
  for (int i = 0; i < 5; ++i) graphics::OutTextXY(100, 95 + 18 * i, Text(e, menu[i]));
  const std::string name = std::string("specimen_title_") + e.code;
  WriteScreen(name + ".png");
  WriteScaled(name + "_shown.png", 0, 0, platform::kScreenWidth, 200, 1, 12, 5);
  // The menu lines magnified: 18 rows apart, descenders come close to the
  // next line's tallest letters.
  WriteScaled(name + "_menu_zoom.png", 96, 92, 320, 98, 4, 4, 1);
}

// The tightest places of each edition: the custom-board prompts before their
// entry fields (red marks), the brightness prompts with their value boxes, the
// longest colour element names before the screen's edge.
void FitSheet() {
  graphics::SetGraphMode(graphics::kVgaHi);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  int y = 0;
  for (const Edition& e : kEditions) {
    const EditionProfile& p = e.tables->profile;
    // The mines prompt gets a number and its closing characters added, so that the complete line
    // is held against the field mark and not just the stored part.
    const std::string lines[3] = {Text(e, MSG_ASK_WIDTH), Text(e, MSG_ASK_HEIGHT),
                                  Text(e, MSG_ASK_MINES) + "1051):"};
    const int fields[3] = {p.widthFieldX, p.heightFieldX, p.minesFieldX};
    for (int i = 0; i < 3; ++i) {
      graphics::SetColor(15);
      graphics::OutTextXY(50, y, lines[i]);
      graphics::SetColor(12);
      // The mark stands at the x where the entry field begins. A prompt that reaches or crosses it
      // would run into what the player types.
      graphics::Line(fields[i], y, fields[i], y + 14);
      y += 15;
    }
    graphics::SetColor(14);
    graphics::MoveTo(p.brightnessPromptX, y);
    // OutText moves the current position to the end of the text, and GetX below reads it. The
    // value box therefore starts right after the prompt, and a longer translation pushes it to the
    // right.
    graphics::OutText(Text(e, MSG_INPUT) + Text(e, MSG_GREEN) + Text(e, MSG_BRIGHTNESS));
    graphics::SetFillStyle(graphics::kSolidFill, 4);
    graphics::Bar(graphics::GetX(), y + 4, graphics::GetX() + 30, y + 18);
    y += 17;
    int longest = MSG_ELEMENT_1;
    for (int id = MSG_ELEMENT_1; id <= MSG_ELEMENT_15; ++id) {
      // Compares widths in pixels, not letters, so the size 6 style set at the top must still
      // hold. On a tie the earlier element stays. The loop needs the element ids to be
      // consecutive.
      if (graphics::TextWidth(Text(e, static_cast<MessageId>(id))) >
          graphics::TextWidth(Text(e, static_cast<MessageId>(longest)))) {
        longest = id;
      }
    }
    graphics::SetColor(10);
    graphics::OutTextXY(400, y, Text(e, static_cast<MessageId>(longest)));
    y += 18;
  }
  WriteScreen("specimen_fit.png");
}

// One sample of every drawing call.
void CallsSheet() {
  graphics::SetGraphMode(graphics::kVgaHi);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  // Leaves the drawing colour at 10, so a sample that draws with the current colour sets its own
  // after its label.
  auto label = [](int x, int y, const char* text) {
    graphics::SetColor(10);
    graphics::OutTextXY(x, y, text);
  };
  label(10, 0, "Bar, Bar3D");
  graphics::SetFillStyle(graphics::kSolidFill, 2);
  graphics::Bar(10, 20, 90, 60);
  graphics::SetColor(13);
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  // The front is filled with 7 and outlined in the current colour, 13. Depth 0 without a top
  // leaves a flat framed box.
  graphics::Bar3D(100, 20, 190, 60, 0, false);
  label(210, 0, "Line: 1 and 3");
  graphics::SetColor(14);
  graphics::Line(210, 20, 300, 60);
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kThickWidth);
  graphics::Line(230, 20, 320, 60);
  // Back to the normal width, or the outline of the fill sample below would be drawn thick.
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kNormWidth);
  label(340, 0, "PutPixel");
  // 7 and 40 share no factor, so the 40 dots fall on 40 different rows from 20 to 59. Dot 6, for
  // example, is at x = 352, y = 20 + 42 % 40 = 22, in colour 7. Colour 0 is left out, as it would
  // not show.
  for (int i = 0; i < 40; ++i) graphics::PutPixel(340 + i * 2, 20 + (i * 7) % 40, i % 15 + 1);
  label(440, 0, "FloodFill");
  graphics::SetColor(15);
  // Four lines joined end to end, the last returning to (460, 20). A gap would let the fill below
  // run out over the sheet.
  graphics::Line(460, 20, 520, 25);
  graphics::Line(520, 25, 500, 60);
  graphics::Line(500, 60, 450, 50);
  graphics::Line(450, 50, 460, 20);
  graphics::SetFillStyle(graphics::kSolidFill, 9);
  graphics::FloodFill(480, 35, 15);

  label(10, 75, "GetImage / PutImage");
  // The buffer is sized from the same corners that GetImage then copies. They are those of the
  // plain bar at the top, which must already be drawn; its copy appears at (10, 95).
  std::vector<uint8_t> block(graphics::ImageSize(10, 20, 90, 60));
  graphics::GetImage(10, 20, 90, 60, block);
  graphics::PutImage(10, 95, block, graphics::kCopyPut);
  label(210, 75, "graphics::SetViewPort(200, 90): text at (10, 10)");
  // Coordinates now count from (200, 90), so the text at (10, 10) lands at (210, 100) on the
  // screen. The full viewport is set again afterwards, or all later samples would be shifted.
  graphics::SetViewPort(200, 90, 639, 479, 0);
  graphics::SetColor(11);
  graphics::OutTextXY(10, 10, "inside the viewport");
  graphics::SetViewPort(0, 0, 639, 479, 0);

  label(10, 150, "Justification: left, centre and right of x = 320");
  graphics::SetColor(12);
  graphics::Line(320, 168, 320, 240);
  graphics::SetColor(15);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  const int justify[3] = {graphics::kLeftText, graphics::kCenterText, graphics::kRightText};
  for (int i = 0; i < 3; ++i) {
    graphics::SetTextJustify(justify[i], graphics::kTopText);
    graphics::OutTextXY(320, 170 + 22 * i, "Congratulations!");
  }
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);

  label(10, 250, "OutText pieces, then the whole text below");
  graphics::SetColor(15);
  graphics::MoveTo(10, 270);
  for (const char* piece : {"Input ", "red", " component brightness (from 0 to 63): "}) {
    graphics::OutText(piece);
  }
  graphics::OutTextXY(10, 290, "Input red component brightness (from 0 to 63): ");

  label(10, 320, "XOR: drawn once on a bar, drawn twice on the right one");
  graphics::SetFillStyle(graphics::kSolidFill, 1);
  graphics::Bar(10, 340, 300, 370);
  graphics::Bar(320, 340, 610, 370);
  // On the bars of colour 1, text in colour 14 gives 14 xor 1 = 15. Drawing it again gives 15 xor
  // 14 = 1, so the right bar should look untouched. Copy mode must return before the next label.
  graphics::SetWriteMode(graphics::kXorPut);
  graphics::SetColor(14);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  graphics::OutTextXY(20, 345, "X marks overlap: XOR once");
  graphics::OutTextXY(330, 345, "X marks overlap: XOR once");
  graphics::OutTextXY(330, 345, "X marks overlap: XOR once");
  graphics::SetWriteMode(graphics::kCopyPut);

  label(10, 385,
        "graphics::SetPalette(7, 62), graphics::SetRGBPalette(3, 63, 20, 0), "
        "graphics::SetBkColor(0)");
  // These change how colours 7 and 3 look, not the stored pixels, so what was drawn earlier
  // changes too: the Bar3D filled with 7 and the dots in those two colours.
  graphics::SetPalette(7, 62);
  graphics::SetRGBPalette(3, 63, 20, 0);
  graphics::SetFillStyle(graphics::kSolidFill, 3);
  graphics::Bar(10, 405, 100, 440);
  graphics::SetFillStyle(graphics::kSolidFill, 7);
  graphics::Bar(110, 405, 200, 440);
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, 4);
  graphics::SetColor(15);
  graphics::OutTextXY(220, 400, "Bold 4");
  WriteScreen("specimen_calls.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) outDir = argv[1];
  // The sheets draw on this machine's screen, so it has to outlive them all. Each sheet sets its
  // graphics mode first and so starts from a blank screen, which lets the sheets run in whatever
  // order.
  platform::ScriptedMachine machine;
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
  TextSheet();
  FitSheet();
  for (const Edition& e : kEditions) TitleSheet(e);
  CallsSheet();
  graphics::CloseGraph();
  return 0;
}
