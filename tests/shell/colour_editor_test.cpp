// The colour editor, entered from the title screen's 640 x 200 mode.
#include "shell/colour_editor.h"

#include <string>

#include "bgi/graphics.h"
#include "lang/composed_lines.h"
#include "lang/edition_profile.h"
#include "pc/bell.h"
#include "pc/video.h"
#include "records/colour_table.h"
#include "screen_test.h"
#include "shell/colours_changed.h"

namespace shell_test {
namespace {

using platform::kLeft;
using platform::kMiddle;
using platform::kRight;

constexpr int kEditorInk = 14;

class ColourEditorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Start("en");
  }
  static void Start(const char* edition) {
    FreshRecords(edition);
    UseSolidImages();
    EnterTitleScreenState();
  }
  static bool Run() {
    return Returns([] { ColourEditor(); });
  }
};

bool SameColour(const ColourEntry& a, const ColourEntry& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

void ExpectTableIsBuiltIn(const std::string& why) {
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(SameColour(ColourTable[i], kBuiltInColourTable[i])) << why << ": entry " << i;
  }
}

ColourEntry ShownColour(int entry) {
  const platform::VideoState& v = platform::Video();
  const uint8_t* dac = v.dac[v.palette[entry]];
  return ColourEntry{dac[0], dac[1], dac[2]};
}

TEST_F(ColourEditorTest, EscEnterAndSpaceLeaveOtherKeysDoNothing) {
  const struct {
    std::string keys;
    bool returns;
  } cases[] = {
      {"\x1b", true},
      {"\r", true},
      {" ", true},
      {std::string("90Hh\0xZ", 7), false},  // an extended key among them
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Start("en");
    TypeKeys(fresh.backend(), 100, c.keys);
    EXPECT_EQ(Run(), c.returns) << c.keys;
    EXPECT_FALSE(ColoursChanged) << c.keys;
    ExpectTableIsBuiltIn(c.keys);
    EXPECT_EQ(platform::Video().mode, platform::kMode640x480);
  }
}

TEST_F(ColourEditorTest, RightButtonAloneLeavesOnceReleased) {
  m->MoveTo(100, 100, 125);  // over an element: the right button does not edit
  m->Press(100, kRight);
  m->Release(900, kRight);
  EXPECT_TRUE(Run());
  EXPECT_GE(m->NowMs(), 900);
  EXPECT_FALSE(ColoursChanged);

  platform::ScriptedMachine held;
  Start("en");
  held->Press(100, kRight);
  EXPECT_FALSE(Run());
}

// Each element is chosen by its key in either case or a click in its zone;
// the values 1, 2 and 3 then go to its palette entry alone.
TEST_F(ColourEditorTest, KeysAndZonesChooseTheirPaletteEntry) {
  const struct {
    char key;  // 0: a click at (x, y) with the button
    int x, y;
    platform::MouseButton button;
    int entry;  // -1: nothing
  } cases[] = {
      {0, 250, 130, kLeft, -1}, {0, 100, 125, kLeft, 1},   {0, 200, 144, kLeft, 1},
      {0, 201, 130, kLeft, -1}, {0, 99, 130, kLeft, -1},   {0, 100, 145, kLeft, 2},
      {0, 100, 284, kLeft, 10}, {0, 100, 285, kLeft, -1},  {0, 150, 124, kLeft, -1},
      {0, 400, 125, kLeft, 0},  {0, 399, 130, kLeft, -1},  {0, 639, 264, kLeft, 15},
      {0, 400, 265, kLeft, -1}, {0, 100, 165, kMiddle, 3}, {'a', 0, 0, kLeft, 0},
      {'G', 0, 0, kLeft, 15},   {'g', 0, 0, kLeft, 15},    {'7', 0, 0, kLeft, 9},
      {'8', 0, 0, kLeft, 10},   {'d', 0, 0, kLeft, 11},    {'F', 0, 0, kLeft, 13},
      {'b', 0, 0, kLeft, 7},    {'C', 0, 0, kLeft, 8},     {'e', 0, 0, kLeft, 12},
      {'6', 0, 0, kLeft, 6},
  };
  for (const auto& c : cases) {
    const std::string what = c.key ? std::string("key ") + c.key
                                   : "click at " + std::to_string(c.x) + ", " + std::to_string(c.y);
    platform::ScriptedMachine fresh;
    Start("en");
    if (c.key) {
      fresh->Key(100, static_cast<uint8_t>(c.key));
    } else {
      fresh->Click(100, c.x, c.y, c.button);
    }
    TypeKeys(fresh.backend(), 300, c.entry >= 0 ? "1\r2\r3\r\x1b" : "\x1b");
    EXPECT_TRUE(Run()) << what;
    EXPECT_EQ(ColoursChanged, c.entry >= 0) << what;
    for (int i = 0; i < 16; ++i) {
      const ColourEntry expected = i == c.entry ? ColourEntry{1, 2, 3} : kBuiltInColourTable[i];
      EXPECT_TRUE(SameColour(ColourTable[i], expected)) << what << ": entry " << i;
      EXPECT_TRUE(SameColour(ShownColour(i), expected)) << what << ": shown entry " << i;
    }
  }
}

// Both buttons together act as the left one: they edit, and do not leave.
TEST_F(ColourEditorTest, BothButtonsActLikeTheLeftOne) {
  m->MoveTo(100, 250, 300);  // between the columns: nothing there
  m->Press(110, kLeft);
  m->Press(120, kRight);
  m->MoveTo(130, 100, 205);  // onto "5. Number 5" with both held
  m->Release(140, kLeft);
  m->Release(140, kRight);
  TypeKeys(m.backend(), 300, "4\r5\r6\r\x1b");
  EXPECT_TRUE(Run());
  EXPECT_TRUE(SameColour(ColourTable[5], ColourEntry{4, 5, 6}));
}

TEST_F(ColourEditorTest, ValuesAreConvertedAndRefusedUntilValid) {
  const struct {
    std::string redKeys;
    uint8_t red;
    uint32_t bells;
  } cases[] = {
      {"+5\r", 5, 0},   {"$F\r", 15, 0}, {"64\r7\r", 7, 0}, {"-1\r7\r", 7, 0},  {"\r7\r", 7, 0},
      {"123\r", 12, 1}, {"63\r", 63, 0}, {"0\r", 0, 0},     {"x\r$3f\r", 3, 1},  // the third
                                                                                 // character is
                                                                                 // refused
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Start("en");
    TypeKeys(fresh.backend(), 100, "1" + c.redKeys + "0\r63\r\x1b");
    EXPECT_TRUE(Run()) << c.redKeys;
    EXPECT_TRUE(SameColour(ColourTable[1], ColourEntry{c.red, 0, 63})) << c.redKeys;
    EXPECT_EQ(platform::BellCount(), c.bells) << c.redKeys;
  }
}

// Whatever was refused leaves nothing right of the prompt, even two wide
// letters that reach past the 30-pixel value box.
TEST_F(ColourEditorTest, RefusedTextIsWipedWhole) {
  for (const char* refused : {"mm\r", "64\r", "WM\r"}) {
    platform::ScriptedMachine fresh;
    Start("en");
    TypeKeys(fresh.backend(), 100, std::string("1") + refused);
    EXPECT_FALSE(Run());
    const int valueX = 50 + graphics::TextWidth(BrightnessPrompt(ColourComponent::kRed));
    ASSERT_TRUE(LitExtent({0, 360, valueX - 1, 379}, kEditorInk).found) << "the prompt is back";
    EXPECT_EQ(CountColour({valueX, 355, 639, 385}, kEditorInk), 0) << refused;
  }
}

// The new values are in the table as they are typed; the screen shows the
// colour only once all three are in. Retyping a colour still counts as a change.
TEST_F(ColourEditorTest, ScreenShowsTheColourOnlyWhenComplete) {
  TypeKeys(m.backend(), 100, "110\r20\r");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(ColoursChanged);
  EXPECT_TRUE(SameColour(ColourTable[1], ColourEntry{10, 20, kBuiltInColourTable[1].blue}));
  EXPECT_TRUE(SameColour(ShownColour(1), kBuiltInColourTable[1]));

  platform::ScriptedMachine again;
  Start("en");
  const ColourEntry& same = kBuiltInColourTable[1];
  TypeKeys(again.backend(), 100,
           "1" + std::to_string(same.red) + "\r" + std::to_string(same.green) + "\r" +
               std::to_string(same.blue) + "\r\x1b");
  EXPECT_TRUE(Run());
  EXPECT_TRUE(ColoursChanged);
  ExpectTableIsBuiltIn("retyped");
}

// A background of 60 to 63 in every component turns black, after any edit;
// the bars follow at once: the black mines (entry 11) get the colour-14 bar.
TEST_F(ColourEditorTest, NearWhiteBackgroundTurnsBlack) {
  const struct {
    ColourEntry background;  // entry 0 before the edit
    char element;
    const char* values;
    ColourEntry table0, shown0;
  } cases[] = {
      {kBuiltInColourTable[0], 'A', "63\r63\r60\r", {0, 0, 0}, {0, 0, 0}},
      {kBuiltInColourTable[0], 'A', "60\r60\r60\r", {0, 0, 0}, {0, 0, 0}},
      {kBuiltInColourTable[0], 'A', "59\r63\r63\r", {59, 63, 63}, {59, 63, 63}},
      // From a saved scheme: the table changes, the screen keeps its colour.
      {{61, 62, 63}, '1', "5\r5\r5\r", {0, 0, 0}, {61, 62, 63}},
      {{61, 59, 63}, '1', "5\r5\r5\r", {61, 59, 63}, {61, 59, 63}},
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Start("en");
    ColourTable[0] = c.background;
    fresh->Key(100, static_cast<uint8_t>(c.element));
    TypeKeys(fresh.backend(), 200, std::string(c.values) + "\x1b");
    EXPECT_TRUE(Run()) << c.values;
    EXPECT_TRUE(SameColour(ColourTable[0], c.table0)) << c.element << " " << c.values;
    EXPECT_TRUE(SameColour(ShownColour(0), c.shown0)) << c.element << " " << c.values;
    const bool minesLikeBackground = SameColour(c.table0, kBuiltInColourTable[11]);
    EXPECT_EQ(Pixel(400 - 3, 185 + 10), minesLikeBackground ? kEditorInk : 0)
        << c.element << " " << c.values;
  }
}

// An element's bar is colour 14 when its colour equals the background's.
TEST_F(ColourEditorTest, BarsMarkElementsOfTheBackgroundColour) {
  const auto barAt = [](int x, int y) { return Pixel(x - 3, y + 10); };
  EXPECT_FALSE(Run());
  EXPECT_EQ(barAt(400, 125), kEditorInk) << "the background element always has its bar";
  EXPECT_EQ(barAt(100, 225), kEditorInk) << "entry 6 equals entry 0 in the built-in table";
  EXPECT_EQ(barAt(100, 125), 0);
  EXPECT_EQ(barAt(400, 185), 0);
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(Pixel(313 + 8, 90 + 16 * i + 8), i) << "tile " << i;
  }
  EXPECT_EQ(Pixel(312, 106), 0);
  EXPECT_EQ(Pixel(313, 330), 0);

  // Entry 6 moves away from the background; mines (entry 11, black) come to
  // it once the background is black.
  platform::ScriptedMachine fresh;
  Start("en");
  TypeKeys(fresh.backend(), 100, "61\r1\r1\rA0\r0\r0\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(barAt(100, 225), 0);
  EXPECT_EQ(barAt(400, 185), kEditorInk);
  EXPECT_EQ(barAt(400, 125), kEditorInk);
}

// The prompts, their value boxes and the cleared area follow each edition's
// placements; a refused value is wiped from its box.
TEST_F(ColourEditorTest, PromptsStandWhereEachEditionPlacesThem) {
  const struct {
    const char* edition;
    int promptX;
    int titleLeft[3];  // 0: centred on 320
  } cases[] = {{"en", 50, {0, 0, 0}},
               {"es", 50, {0, 0, 0}},
               {"de", 50, {0, 0, 0}},
               {"fr", 50, {0, 0, 0}},
               {"ca", 100, {250, 125, 210}}};
  const int titleY[3] = {5, 40, 60};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Start(c.edition);
    UseGameImages();
    EXPECT_FALSE(Run());
    WritePicture(std::string("colour_editor_") + c.edition);
    for (int i = 0; i < 3; ++i) {
      const Extent e = LitExtent({0, titleY[i], 639, titleY[i] + 12}, kEditorInk);
      ASSERT_TRUE(e.found) << c.edition << " y " << titleY[i];
      if (c.titleLeft[i] == 0) {
        EXPECT_NEAR(e.Middle(), 320, 4) << c.edition << " y " << titleY[i];
      } else {
        EXPECT_NEAR(e.left, c.titleLeft[i], 3) << c.edition << " y " << titleY[i];
      }
    }

    // Red accepted and shown in its box, then green refused and wiped.
    platform::ScriptedMachine entering;
    Start(c.edition);
    UseGameImages();
    TypeKeys(entering.backend(), 100, "E30\r64\r");
    EXPECT_FALSE(Run());
    WritePicture(std::string("colour_editor_entry_") + c.edition);
    const int redBox = c.promptX + graphics::TextWidth(BrightnessPrompt(ColourComponent::kRed));
    const int greenBox = c.promptX + graphics::TextWidth(BrightnessPrompt(ColourComponent::kGreen));
    const Extent red = LitExtent({0, 360, 639, 378}, kEditorInk);
    EXPECT_NEAR(red.left, c.promptX, 3) << c.edition;
    EXPECT_GE(red.right, redBox) << c.edition << ": the value shows in its box";
    EXPECT_LE(red.right, redBox + 30) << c.edition;
    const Extent green = LitExtent({0, 390, 639, 408}, kEditorInk);
    EXPECT_NEAR(green.left, c.promptX, 3) << c.edition;
    EXPECT_LT(green.right, greenBox) << c.edition << ": the refused value is wiped";

    // All three in: the prompt area is cleared.
    platform::ScriptedMachine done;
    Start(c.edition);
    TypeKeys(done.backend(), 100, "E64\r30\r40\r50\r");
    EXPECT_FALSE(Run());
    EXPECT_EQ(CountColour({0, 355, 639, 450}, kEditorInk), 0) << c.edition;
    EXPECT_TRUE(SameColour(ColourTable[12], ColourEntry{30, 40, 50})) << c.edition;
  }
}

}  // namespace
}  // namespace shell_test
