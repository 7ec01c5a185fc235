// The best-times screen, with and without the best-times file.
#include "shell/best_times_screen.h"

#include <cstdio>
#include <string>

#include "bgi/graphics.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/services/keyboard.h"
#include "screen_test.h"
#include "support/best_times_bytes.h"

namespace shell_test {

using test_support::kNoTimeYet;
using test_support::PlaceholderName;
using test_support::RecordFileBytes;
using test_support::ShownEntry;
namespace {

using platform::kLeft;

// Runs the best-times screen against scripted keyboard and mouse input and checks what it leaves
// on the display, in the ALTES file and in the key queue. Each test prepares the title screen
// state, queues its input, calls Run() and then reads the pixels back. Expected pictures are drawn
// on that same display with the graphics calls, so a test has to copy the screen's own output
// before it draws the reference.
const Rect kRows{0, 40, 639, 199};

class BestTimesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTitleScreenState();
  }
  // True when the screen came back to its caller, false when the scripted input ran out with the
  // screen still waiting. In the false case its picture stays up and can be examined.
  static bool Run() {
    return Returns([] { BestTimesScreen(); });
  }
};

// The rows as they should read: letter, colon, the whole name at x 98 and the
// time right-aligned in four characters at x 502, 15 pixels apart from y 40.
std::vector<uint8_t> ExpectedRows(const ShownEntry (&entries)[10]) {
  // Wipes whatever the screen drew, so callers save their Pixels(kRows) first. The last row starts
  // at 40 + 15 * 9 = 175, inside the band that ends at 199.
  graphics::ClearDevice();
  graphics::SetColor(15);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 6);
  graphics::SetTextJustify(graphics::kLeftText, graphics::kTopText);
  for (int i = 0; i < 10; ++i) {
    char time[8];
    // Padding with spaces does the right alignment: 42 becomes two spaces and "42", still drawn
    // from x 502.
    std::snprintf(time, sizeof time, "%4u", static_cast<unsigned>(entries[i].time));
    graphics::OutTextXY(98, 40 + 15 * i,
                        std::string(1, static_cast<char>('A' + i)) + ": " + entries[i].name);
    graphics::OutTextXY(502, 40 + 15 * i, time);
  }
  return Pixels(kRows);
}

TEST_F(BestTimesTest, WithoutTheFileShowsTheDefaultsAndCreatesNothing) {
  ShownEntry defaults[10];
  for (auto& e : defaults) e = {kNoTimeYet, PlaceholderName()};
  m->Type(100, "abc");
  EXPECT_TRUE(Run());
  EXPECT_FALSE(KeyWaiting()) << "every waiting key is taken";
  EXPECT_FALSE(fs::exists("ALTES"));
  const std::vector<uint8_t> shown = Pixels(kRows);
  EXPECT_TRUE(shown == ExpectedRows(defaults));
}

// Names are shown whole, even one that runs into the time column.
TEST_F(BestTimesTest, ShowsTheFileWithWholeNames) {
  ShownEntry entries[10];
  for (auto& e : entries) e = {kNoTimeYet, PlaceholderName()};
  entries[0] = {1234, std::string(48, 'M')};
  entries[2] = {42, "Ann"};
  // An empty name still has its row: "E: " with nothing after it, and the time 7.
  entries[4] = {7, ""};
  entries[9] = {0, "\x82l\x82na"};
  WriteFile("ALTES", RecordFileBytes(entries));
  m->Click(100, 300, 100);
  EXPECT_TRUE(Run());
  const std::vector<uint8_t> shown = Pixels(kRows);
  EXPECT_TRUE(shown == ExpectedRows(entries));
  EXPECT_EQ(ReadFile("ALTES"), RecordFileBytes(entries)) << "viewing writes nothing";
}

TEST_F(BestTimesTest, ReturnsOnlyOnceTheButtonIsUp) {
  m->MoveTo(100, 300, 100);
  m->Press(100, kLeft);
  m->Release(900, kLeft);
  EXPECT_TRUE(Run());
  EXPECT_GE(m->NowMs(), 900);
  // SetUp() prepared only the first machine, so the records and the title screen state are set up
  // again for this one. Its button never comes up.
  platform::ScriptedMachine held;
  FreshRecords("en");
  EnterTitleScreenState();
  held->Press(100, kLeft);
  EXPECT_FALSE(Run()) << "a button held down keeps the screen";
}

// The title is centred except in Catalan; the headings and rows stand at the
// same place in every edition.
TEST_F(BestTimesTest, TitleStandsWhereEachEditionPlacesIt) {
  const struct {
    const char* edition;
    int titleLeft;  // 0: centred on 320
  } cases[] = {{"en", 0}, {"es", 0}, {"de", 0}, {"fr", 0}, {"ca", 215}};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    FreshRecords(c.edition);
    EnterTitleScreenState();
    ShownEntry entries[10];
    for (auto& e : entries) e = {kNoTimeYet, PlaceholderName()};
    entries[1] = {75, "Quim"};
    entries[6] = {318, "Marie-H\x82l\x8ane"};
    WriteFile("ALTES", RecordFileBytes(entries));
    // No input is queued, so the screen never returns and its picture remains for the checks
    // below.
    EXPECT_FALSE(Run());
    WritePicture(std::string("best_times_") + c.edition);
    const Extent title = LitExtent({0, 0, 639, 12}, 11);
    ASSERT_TRUE(title.found) << c.edition;
    if (c.titleLeft == 0) {
      EXPECT_NEAR(title.Middle(), 320, 4) << c.edition;
    } else {
      EXPECT_NEAR(title.left, c.titleLeft, 3) << c.edition;
    }
    EXPECT_NEAR(LitExtent({0, 20, 300, 32}, 11).left, 98, 3) << c.edition;
    EXPECT_TRUE(LitExtent({480, 20, 639, 32}, 11).found) << c.edition;
    const Rect heads{0, 20, 639, 38};  // down to just above the first row
    // Saved before the bar erases the band. The headings are then redrawn alone in colour 11, with
    // the text style and justification still in force, so any stray pixel or shifted heading makes
    // the two copies differ.
    const std::vector<uint8_t> shown = Pixels(heads);
    graphics::SetFillStyle(graphics::kSolidFill, 0);
    graphics::Bar(heads.left, heads.top, heads.right, heads.bottom);
    graphics::SetColor(11);
    graphics::OutTextXY(98, 20, Text(MSG_RECORDS_HEAD_NAME));
    graphics::OutTextXY(492, 20, Text(MSG_RECORDS_HEAD_TIME));
    EXPECT_TRUE(shown == Pixels(heads)) << c.edition << ": the headings at (98, 20) and (492, 20)";
  }
}

}  // namespace
}  // namespace shell_test
