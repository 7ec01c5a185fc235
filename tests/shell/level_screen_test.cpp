// The level screen and the custom board, run on the scripted machine in the
// 640 x 200 mode as the title screen leaves it.
#include "shell/level_screen.h"

#include <string>

#include "bgi/graphics.h"
#include "lang/edition_select.h"
#include "pc/bell.h"
#include "records/game_settings.h"
#include "screen_test.h"

namespace shell_test {
namespace {

using platform::kLeft;

// Each test starts in the state the title screen leaves behind. SetUp prepares the fixture's own
// machine once, so a test that loops over a table builds a ScriptedMachine for each case and then
// calls Fresh to prepare that one.
class LevelScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTitleScreenState();
  }
  static void Fresh(const char* edition) {
    FreshRecords(edition);
    EnterTitleScreenState();
  }
  // False means that LevelScreen was still waiting when the script ran out, which is how the tests
  // recognise a screen that needs more input.
  static bool Run() {
    return Returns([] { LevelScreen(); });
  }
};

// The values are plain ints and are narrowed by SettingsOf, so width, height, level and ranked
// must stay within 0 to 255 and mines within 0 to 65535. The largest count used here, 1051, would
// not fit a byte.
struct Board {
  int width, height, level, mines, ranked;
};

BoardSettings SettingsOf(const Board& b) {
  return BoardSettings{static_cast<uint8_t>(b.width), static_cast<uint8_t>(b.height),
                       static_cast<uint8_t>(b.level), static_cast<uint16_t>(b.mines),
                       static_cast<uint8_t>(b.ranked)};
}

// A field's row from a little left of the field to the screen's right edge.
Rect FieldRow(int x, int y) {
  // Both corners are inclusive, so y 40 covers rows 40 to 54. The two columns left of x catch the
  // end of a prompt that runs up to the field.
  return Rect{x - 2, y, 639, y + 14};
}

void ExpectSettings(const Board& b, const std::string& why) {
  EXPECT_EQ(GameSettings.width, b.width) << why;
  EXPECT_EQ(GameSettings.height, b.height) << why;
  EXPECT_EQ(GameSettings.level, b.level) << why;
  EXPECT_EQ(GameSettings.mines, b.mines) << why;
  EXPECT_EQ(GameSettings.ranked, b.ranked) << why;
}

// The fields are width, height, level, mines and ranked. The level number is the letter's place in
// the alphabet, so A is 1 and J is 10; a custom board has level 0 and ranked 0 instead.
constexpr Board kLevelA{39, 27, 1, 210, 1};
constexpr Board kLevelB{35, 25, 2, 180, 1};
constexpr Board kLevelC{32, 23, 3, 145, 1};
constexpr Board kLevelE{26, 19, 5, 100, 1};
constexpr Board kLevelF{23, 17, 6, 80, 1};
constexpr Board kLevelH{16, 13, 8, 35, 1};
constexpr Board kLevelJ{10, 10, 10, 10, 1};

TEST_F(LevelScreenTest, LetterKeysChooseTheirLevelAndOtherKeysNothing) {
  const struct {
    // Two of the cases hold zero bytes and are built with an explicit length, since a string made
    // from a plain literal would end at the first of them.
    std::string keys;
    bool returns;
    Board board;
  } cases[] = {
      {"c", true, kLevelC},
      {"A", true, kLevelA},
      {"j", true, kLevelJ},
      {std::string("\x1b\r k0q\0\0", 8) + "E", true, kLevelE},
      {std::string("\x1b\r\0 kK9", 7), false, kLevelJ},  // the screen stays
      {"P", false, {10, 10, 0, 10, 0}},                  // the custom board waits for its width
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh("en");
    // Starting from level J shows what a case leaves alone: keys that choose nothing must keep all
    // five values, while P clears level and ranked but keeps the 10 x 10 size and 10 mines until
    // new ones are entered.
    GameSettings = SettingsOf(kLevelJ);
    TypeKeys(fresh.backend(), 0, c.keys);
    EXPECT_EQ(Run(), c.returns) << c.keys;
    ExpectSettings(c.board, c.keys);
  }
}

// Every click is followed by the key h: a click that chose nothing leaves the
// screen waiting for it.
TEST_F(LevelScreenTest, ClickBandsEndAtTheirEdges) {
  // The points lie on both sides of each edge: x 160 and 480 still count while 159 and 481 do not,
  // and y 20 to 188 counts while 19 and 189 do not. Between the first two levels, y 37 is still A
  // and y 38 is already B.
  const struct {
    int x, y;
    bool returns;
    Board board;
  } cases[] = {
      {160, 20, true, kLevelA},
      {480, 37, true, kLevelA},
      {481, 20, true, kLevelH},
      {159, 20, true, kLevelH},
      {300, 19, true, kLevelH},
      {300, 38, true, kLevelB},
      {300, 188, false, {10, 10, 0, 10, 0}},  // the custom board waits for its width
      {300, 174, false, {10, 10, 0, 10, 0}},
      {300, 189, true, kLevelH},
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh("en");
    fresh->Click(100, c.x, c.y);
    // After a miss this key picks level H, so kLevelH in the table means that the click was
    // ignored. After a click on the custom line it lands in the width field instead, where no
    // Enter follows, and the run does not return.
    fresh->Key(500, 'h');
    const std::string at = std::to_string(c.x) + ", " + std::to_string(c.y);
    EXPECT_EQ(Run(), c.returns) << at;
    ExpectSettings(c.board, at);
  }
}

TEST_F(LevelScreenTest, ClickIsTakenWhereTheButtonIsReleased) {
  // The first case presses on level A and releases on level F. The second presses at x 100, left
  // of every level line, and still chooses A because the release is inside.
  const struct {
    int pressX, pressY, releaseX, releaseY;
    Board board;
  } cases[] = {{300, 20, 300, 100, kLevelF}, {100, 20, 300, 20, kLevelA}};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh("en");
    // The pointer moves while the button is held, between 110 and 400 ms. No key follows, so a
    // screen that ignored the release would never return and Run would give false.
    fresh->MoveTo(100, c.pressX, c.pressY);
    fresh->Press(110, kLeft);
    fresh->MoveTo(300, c.releaseX, c.releaseY);
    fresh->Release(400, kLeft);
    EXPECT_TRUE(Run());
    ExpectSettings(c.board, std::to_string(c.pressX) + " to " + std::to_string(c.releaseX));
  }
}

// The prompt, the first level line and the custom line stand where each
// edition places them: centred on 320, or from a fixed x in Catalan.
TEST_F(LevelScreenTest, TextsStandWhereEachEditionPlacesThem) {
  const struct {
    const char* edition;
    int promptLeft, lineLeft, customLeft;  // 0: centred on 320
  } cases[] = {
      {"en", 0, 0, 0}, {"es", 0, 0, 0}, {"de", 0, 0, 0}, {"fr", 0, 0, 0}, {"ca", 126, 170, 225}};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh(c.edition);
    // Nothing is typed or clicked, so the screen draws itself and waits, leaving its picture in
    // place to be measured.
    EXPECT_FALSE(Run());
    WritePicture(std::string("level_screen_") + c.edition);
    const struct {
      int y, left;
    } rows[] = {{0, c.promptLeft}, {20, c.lineLeft}, {170, c.customLeft}};
    for (const auto& row : rows) {
      const Extent e = LitExtent({0, row.y + 3, 639, row.y + 12}, 15);  // clear of the line above
      ASSERT_TRUE(e.found) << c.edition << " y " << row.y;
      // Zero serves as the mark for centred text, so no edition in the table could ask for a fixed
      // start at x 0.
      if (row.left == 0) {
        EXPECT_NEAR(e.Middle(), 320, 4) << c.edition << " y " << row.y;
      } else {
        EXPECT_NEAR(e.left, row.left, 3) << c.edition << " y " << row.y;
      }
    }
  }
}

// The whole screen as it should read: the prompt at y 0, the ten level lines
// 15 pixels apart from y 20 and the custom line at y 170, centred on 320, or
// from fixed places in Catalan.
TEST_F(LevelScreenTest, ScreenListsEveryLevelAndTheCustomBoard) {
  const struct {
    const char* edition;
    const char *prompt, *word, *mines, *custom;
    int promptLeft, lineLeft, customLeft;  // 0: centred on 320
  } cases[] = {
      {"en", "Press the corresponding key or click on the option you want", "Level ", " mines",
       "P - Personalizes", 0, 0, 0},
      {"ca", "Premeu la lletra desitjada o b\x82 feu clic", "Nivell ", " mines",
       "P - Personalitzaci\xa2", 126, 170, 225},
  };
  const Rect whole{0, 0, 639, 199};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh(c.edition);
    EXPECT_FALSE(Run());
    // The screen must be copied before ClearDevice, because the expected picture is drawn on the
    // same screen and then compared with this copy.
    const std::vector<uint8_t> shown = Pixels(whole);
    graphics::ClearDevice();
    graphics::SetColor(15);
    graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
    // With kTopText in force the y given is the top of the text, not its middle. A left of 0
    // selects centring on x 320.
    const auto draw = [](int left, int centreY, const std::string& text) {
      graphics::SetTextJustify(left == 0 ? graphics::kCenterText : graphics::kLeftText,
                               graphics::kTopText);
      graphics::OutTextXY(left == 0 ? 320 : left, centreY, text);
    };
    draw(c.promptLeft, 0, c.prompt);
    // Mine counts below 100 carry an extra blank, and the comparison is pixel for pixel, so these
    // blanks matter.
    const char* sizes[10] = {"39 x 27, 210", "35 x 25, 180", "32 x 23, 145", "29 x 21, 125",
                             "26 x 19, 100", "23 x 17,  80", "19 x 15,  60", "16 x 13,  35",
                             "13 x 11,  20", "10 x 10,  10"};
    for (int i = 0; i < 10; ++i) {
      // For i = 0 in English this gives "Level A - 39 x 27, 210 mines". The last line, J, stands
      // at y 20 + 15 * 9 = 155, one step above the custom line.
      const std::string line =
          c.word + std::string(1, static_cast<char>('A' + i)) + " - " + sizes[i] + c.mines;
      draw(c.lineLeft, 20 + 15 * i, line);
    }
    draw(c.customLeft, 170, c.custom);
    graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
    EXPECT_TRUE(shown == Pixels(whole)) << c.edition;
  }
}

// Adds nothing to the fixture; it gives the custom board's tests a suite name of their own while
// they share Fresh and Run.
class CustomBoardTest : public LevelScreenTest {};

// Each field shows only the value it accepted; a refused value is erased
// and asked for again at the same place.
TEST_F(CustomBoardTest, RefusedValuesAreErasedAndAskedAgain) {
  // Sizes run from 10 up to 39 x 27, and mines from 10 to width * height - 2, so a 10 x 10 board
  // refuses 99 and takes 98. An empty entry, a trailing blank or a stray letter is refused too,
  // and -1 fails because it converts to 65535.
  const struct {
    const char *widthKeys, *heightKeys, *minesKeys;
    Board board;
    // Only a key that does not fit rings the bell; a refused value does not. In " 12" the third
    // key is one too many for the width field, so the bell rings once, " 1" is refused as 1, and
    // 39 is taken next.
    uint32_t bells;
    // A field keeps the text as typed, not the number it stands for: "$1A" stays on screen while
    // the setting becomes 26.
    const char *widthShown, *heightShown, *minesShown;
  } cases[] = {
      {"9\r10\r", "10\r", "99\r98\r", {10, 10, 0, 98, 0}, 0, "10", "10", "98"},
      {" 12\r39\r", "28\r27\r", "1052\r1051\r", {39, 27, 0, 1051, 0}, 1, "39", "27", "1051"},
      {"12\r", "\r12\r", " 12\r", {12, 12, 0, 12, 0}, 0, "12", "12", " 12"},
      {"12\r", "12\r", "-1\r$1A\r", {12, 12, 0, 26, 0}, 0, "12", "12", "$1A"},
      {"1x\r0\r10\r", "+9\r1 \r10\r", "9\r$a\r", {10, 10, 0, 10, 0}, 0, "10", "10", "$a"},
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh("en");
    const std::string keys = std::string("p") + c.widthKeys + c.heightKeys + c.minesKeys;
    TypeKeys(fresh.backend(), 0, keys);
    EXPECT_TRUE(Run()) << keys;
    ExpectSettings(c.board, keys);
    EXPECT_EQ(platform::BellCount(), c.bells) << keys;
    const struct {
      int x, y;
      const char* shown;
    } fields[] = {{430, 40, c.widthShown}, {430, 90, c.heightShown}, {520, 130, c.minesShown}};
    for (const auto& f : fields) {
      const Rect r{f.x, f.y, f.x + 80, f.y + 18};
      const std::vector<uint8_t> shown = Pixels(r);
      // The field is emptied and redrawn in place with the font and colour the custom board left
      // in force. Any pixel left over from a refused value makes the two copies differ.
      graphics::SetFillStyle(graphics::kEmptyFill, 0);
      graphics::Bar(r.left, r.top, r.right, r.bottom);
      graphics::OutTextXY(f.x, f.y, f.shown);
      EXPECT_TRUE(shown == Pixels(r))
          << keys << ": the field at y " << f.y << " should show " << f.shown;
    }
  }
}

// The prompts give the sizes the board had before and the largest mine count
// of the size just entered, right-aligned in four characters.
TEST_F(CustomBoardTest, PromptsShowTheOldSizesAndTheLargestMineCount) {
  const struct {
    Board before;
    // The string largest includes its padding to four characters, such as "  98" for 10 x 10,
    // while mines is the text typed into the last field.
    const char *keys, *width, *height, *largest, *mines;
  } cases[] = {
      {kLevelH, "39\r27\r1051\r", "16", "13", "1051", "1051"},
      {kLevelA, "10\r10\r98\r", "39", "27", "  98", "98"},
      {kLevelJ, "12\r11\r130\r", "10", "10", " 130", "130"},
  };
  const Rect whole{0, 0, 639, 199};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh("en");
    // This has to come before Run, since the prompts show the sizes held in GameSettings when the
    // custom board opens.
    GameSettings = SettingsOf(c.before);
    TypeKeys(fresh.backend(), 0, std::string("p") + c.keys);
    EXPECT_TRUE(Run()) << c.keys;
    const std::vector<uint8_t> shown = Pixels(whole);
    graphics::ClearDevice();
    graphics::OutTextXY(50, 25, std::string("Current horizontal size is: ") + c.width);
    graphics::OutTextXY(50, 40, "Please, input new size (from 10 to 39):");
    graphics::OutTextXY(50, 75, std::string("Current vertical size is: ") + c.height);
    graphics::OutTextXY(50, 90, "Please, input new size (from 10 to 27):");
    graphics::OutTextXY(
        50, 130, std::string("Please, input number of mines (from 10 to ") + c.largest + "):");
    const std::string keys = c.keys;
    // The keys are cut by position: characters 0 and 1 are the width, 2 is Enter, and 3 and 4 are
    // the height. Both sizes in a new case therefore need exactly two digits.
    graphics::OutTextXY(430, 40, keys.substr(0, 2));
    graphics::OutTextXY(430, 90, keys.substr(3, 2));
    graphics::OutTextXY(520, 130, c.mines);
    EXPECT_TRUE(shown == Pixels(whole)) << c.keys;
  }
}

// The fields stand right of their prompts in every edition: each shows its
// value and nothing of the prompt.
TEST_F(CustomBoardTest, FieldsStandWhereEachEditionPlacesThem) {
  const struct {
    const char* edition;
    int widthX, heightX, minesX;
  } cases[] = {{"en", 430, 430, 520},
               {"es", 454, 454, 510},
               {"de", 470, 470, 568},
               {"fr", 485, 512, 508},
               {"ca", 454, 454, 485}};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Fresh(c.edition);
    GameSettings = SettingsOf(kLevelH);
    // 349 is the largest count for this size, 27 * 13 - 2, so the mines field is checked with
    // three digits in every edition.
    TypeKeys(fresh.backend(), 0, "p27\r13\r349\r");
    EXPECT_TRUE(Run()) << c.edition;
    WritePicture(std::string("custom_board_") + c.edition);
    ExpectSettings({27, 13, 0, 349, 0}, c.edition);
    const struct {
      int x, y;
      const char* shown;
    } fields[] = {{c.widthX, 40, "27"}, {c.heightX, 90, "13"}, {c.minesX, 130, "349"}};
    std::vector<uint8_t> shown[3];
    // All three rows are copied first, because the loop below clears the whole screen for each
    // field it checks.
    for (int i = 0; i < 3; ++i) shown[i] = Pixels(FieldRow(fields[i].x, fields[i].y));
    for (int i = 0; i < 3; ++i) {
      graphics::ClearDevice();
      graphics::OutTextXY(fields[i].x, fields[i].y, fields[i].shown);
      // The row reaches the right edge of the screen, so a longer prompt running into or past its
      // field fails here as well as a wrong value.
      EXPECT_TRUE(shown[i] == Pixels(FieldRow(fields[i].x, fields[i].y)))
          << c.edition << ": the field at y " << fields[i].y << " should show only "
          << fields[i].shown;
    }
  }
}

}  // namespace
}  // namespace shell_test
