// Line entry and the number conversion, typed on the scripted machine.
#include "shell/line_entry.h"

#include <string>

#include "bgi/graphics.h"
#include "pc/bell.h"
#include "screen_test.h"

namespace shell_test {
namespace {

constexpr int kX = 100, kY = 50;
const Rect kWholeScreen{0, 0, 639, 199};

class LineEntryTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Prepare();
  }
  // Also for each fresh machine of a table of cases.
  static void Prepare() {
    graphics::ResetGraphicsState();
    EnterTitleScreenState();
    graphics::SetFillStyle(graphics::kEmptyFill,
                           0);  // erase with the background, as the level screen does
    graphics::MoveTo(kX, kY);
  }
  // Types the keys into a fresh line entry; the text, or nothing at all when
  // the entry did not end.
  static std::string Enter(platform::ScriptedMachine& machine, const std::string& keys,
                           uint8_t capacity, int widthLimit, uint8_t limit) {
    TypeKeys(machine.backend(), 0, keys);
    uint8_t text[kLongestLine + 1] = {5, 'o', 'l', 'd', '!', '!'};
    if (!Returns([&] { LineEntry(text, capacity, widthLimit, limit); })) return "(no return)";
    return std::string(LineText(text));
  }
  // The screen shows exactly the text at the entry's place, nothing else.
  static void ExpectScreenShowsOnly(const std::string& text) {
    const std::vector<uint8_t> shown = Pixels(kWholeScreen);
    graphics::ClearDevice();
    graphics::OutTextXY(kX, kY, text);
    EXPECT_TRUE(shown == Pixels(kWholeScreen)) << "the screen should show only \"" << text << "\"";
  }
};

TEST_F(LineEntryTest, RefusedKeysRingTheBellAndDrawNothing) {
  const struct {
    std::string keys;
    uint8_t capacity, limit;
    std::string text;
    uint32_t bells;
  } cases[] = {
      {"abc\r", 48, 2, "ab", 1},                        // past the character limit
      {"\b\r", 48, 48, "", 1},                          // Backspace on an empty text
      {std::string("\x1b\t\0x\r", 5), 48, 48, "x", 3},  // Esc, Tab, an extended key
      {"ab\bc\r", 48, 48, "ac", 0},
      {"abc\b\bde\r", 2, 2, "de", 1},         // Backspace makes room again
      {"\x82\xe1\r", 48, 48, "\x82\xe1", 0},  // codes above 127 are printable
      {"abc\r", 2, 4, "ab", 1},               // never beyond the text's room
      {"\r", 48, 48, "", 0},
  };
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Prepare();
    EXPECT_EQ(Enter(fresh, c.keys, c.capacity, 390, c.limit), c.text) << c.keys;
    EXPECT_EQ(platform::BellCount(), c.bells) << c.keys;
    ExpectScreenShowsOnly(c.text);
  }
}

// The width test looks at the text before the new character, so the last one
// accepted may end past the limit.
TEST_F(LineEntryTest, WidthLimitLooksAtTheTextTypedSoFar) {
  const int w = graphics::TextWidth("W");
  const struct {
    int widthLimit;
    std::string text;
    uint32_t bells;
  } cases[] = {{w, "W", 2}, {w + 1, "WW", 1}, {1, "W", 2}, {2 * w + 1, "WWW", 0}};
  for (const auto& c : cases) {
    platform::ScriptedMachine fresh;
    Prepare();
    EXPECT_EQ(Enter(fresh, "WWW\r", 48, c.widthLimit, 48), c.text) << c.widthLimit;
    EXPECT_EQ(platform::BellCount(), c.bells) << c.widthLimit;
  }
}

// Backspace covers the character's box and 4 pixels below it with the
// current fill, descenders included, and moves the position back to where
// the character began. Size 6 is the custom board's and the colour editor's,
// size 7 the new-record box's.
TEST_F(LineEntryTest, BackspaceCoversTheCharacterBoxAndFourPixelsBelow) {
  for (const int size : {6, 7}) {
    for (const char* c : {"g", "y", "W", "$"}) {
      platform::ScriptedMachine fresh;
      Prepare();
      graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, size);
      graphics::SetFillStyle(graphics::kSolidFill, 5);
      graphics::Bar(0, 0, 639, 199);
      graphics::SetFillStyle(graphics::kSolidFill, 3);
      graphics::MoveTo(kX, kY);
      const int w = graphics::TextWidth(c), h = graphics::TextHeight(c);
      const std::string why = std::string(c) + " at size " + std::to_string(size);
      EXPECT_EQ(Enter(fresh, std::string(c) + "\b\r", 48, 390, 48), "") << why;
      const Rect erased{kX, kY, kX + w, kY + h + 4};
      EXPECT_EQ(CountColour(erased, 3), (w + 1) * (h + 5)) << why;
      const Rect around{kX - 10, kY - 10, kX + w + 10, kY + h + 14};
      EXPECT_EQ(CountColour(around, 3) + CountColour(around, 5), (w + 21) * (h + 25))
          << why << ": nothing of the character is left around the bar";
      EXPECT_EQ(graphics::GetX(), kX) << why;
      EXPECT_EQ(graphics::GetY(), kY) << why;
    }
  }
}

TEST(ConvertNumber, AcceptsDecimalAndDollarHexWithSpacesAndOneSign) {
  const struct {
    const char* text;
    bool ok;
    uint16_t value;
  } cases[] = {
      {"12", true, 12}, {" 12", true, 12},   {"  7", true, 7},       {"+5", true, 5},
      {"$F", true, 15}, {"$1A", true, 26},   {"$1a", true, 26},      {"-1", true, 65535},
      {"-0", true, 0},  {"0063", true, 63},  {"65535", true, 65535}, {"", false, 0},
      {"+", false, 0},  {"-", false, 0},     {"$", false, 0},        {" ", false, 0},
      {"1 ", false, 0}, {"1x", false, 0},    {"$G", false, 0},       {"+-1", false, 0},
      {"1$", false, 0}, {"65536", false, 0}, {"\x82", false, 0},
  };
  for (const auto& c : cases) {
    uint16_t value = 4321;
    EXPECT_EQ(ConvertNumber(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
}  // namespace shell_test
