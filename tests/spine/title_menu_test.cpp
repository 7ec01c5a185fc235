// The title animation and the main menu, run for real on the scripted machine.
#include "shell/title_menu.h"

#include <gtest/gtest.h>

#include <optional>

#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "machine/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/scripted/scripted_backend.h"
#include "platform/video.h"

namespace {

using platform::kLeft;
using platform::kRight;
using platform::ScriptedMachine;

// The menu is up well before this: a skipped title plus the 7-line scroll.
constexpr double kMenuUpMs = 1500;

class TitleMenu : public ::testing::Test {
 protected:
  void SetUp() override { Start("en"); }
  void Start(const char* edition) {
    SelectEditionForTests(edition);
    MouseReset();
    InitGraph(kVgaDriver, kVgaLo, " ");
  }
  // Runs the screen; no choice when the script ran out first.
  std::optional<int> Run() {
    try {
      return TitleAndMenu();
    } catch (const platform::ScriptEnded&) {
      return std::nullopt;
    }
  }
  void SkipTitle() { m->Key(0, 'q'); }
  ScriptedMachine m;
};

TEST_F(TitleMenu, ClickBandsTouchAndEndAtTheirEdges) {
  const struct {
    int x, y;
    std::optional<int> choice;
  } cases[] = {
      {100, 99, 1},   {100, 116, 1}, {100, 117, 2}, {100, 135, 2},  {100, 136, 3},
      {100, 151, 3},  {100, 152, 4}, {100, 170, 4}, {100, 171, 5},  {599, 190, 5},
      {600, 116, {}}, {99, 116, {}}, {300, 98, {}}, {300, 191, {}},
  };
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    Start("en");
    fresh->Key(0, 'q');
    fresh->Click(kMenuUpMs, c.x, c.y);
    EXPECT_EQ(Run(), c.choice) << "click at " << c.x << ", " << c.y;
  }
}

TEST_F(TitleMenu, CatalanBandIsNarrower) {
  const struct {
    const char* edition;
    int x;
    std::optional<int> choice;
  } cases[] = {{"ca", 419, 1}, {"ca", 420, {}}, {"ca", 500, {}}, {"en", 500, 1}, {"fr", 500, 1}};
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    Start(c.edition);
    fresh->Key(0, 'q');
    fresh->Click(kMenuUpMs, c.x, 110);
    EXPECT_EQ(Run(), c.choice) << c.edition << " x " << c.x;
  }
}

TEST_F(TitleMenu, HotkeysOfEachEdition) {
  const struct {
    const char* edition;
    const char* keys;  // choices 1-5, typed in lower case
  } cases[] = {{"en", "pscbe"}, {"es", "jsclf"}, {"de", "mdfbe"}, {"fr", "edcms"}, {"ca", "edcms"}};
  for (const auto& c : cases) {
    for (int choice = 1; choice <= 5; ++choice) {
      for (bool upper : {false, true}) {
        ScriptedMachine fresh;
        Start(c.edition);
        fresh->Key(0, 'q');
        char key = c.keys[choice - 1];
        fresh->Key(kMenuUpMs, static_cast<uint8_t>(upper ? key - 32 : key));
        EXPECT_EQ(Run(), choice) << c.edition << " key " << key;
      }
    }
  }
}

TEST_F(TitleMenu, EnterSpaceAndEscAreTheSameEverywhere) {
  const struct {
    uint8_t key;
    int choice;
  } cases[] = {{13, 1}, {32, 1}, {27, 5}};
  for (const char* edition : {"en", "de", "ca"}) {
    for (const auto& c : cases) {
      ScriptedMachine fresh;
      Start(edition);
      fresh->Key(0, 'q');
      fresh->Key(kMenuUpMs, c.key);
      EXPECT_EQ(Run(), c.choice) << edition << " key " << int(c.key);
    }
  }
}

TEST_F(TitleMenu, ExtendedAndOtherKeysAreIgnored) {
  SkipTitle();
  m->Key(kMenuUpMs, 0);  // an arrow
  m->Key(kMenuUpMs + 10, 'x');
  m->Key(kMenuUpMs + 20, 'b');
  EXPECT_EQ(Run(), 4);
}

TEST_F(TitleMenu, KeyThatSkipsTheTitleDoesNotChoose) {
  m->Key(0, 'e');  // would choose exit on the menu
  EXPECT_EQ(Run(), std::nullopt);
}

TEST_F(TitleMenu, ReturnsOnlyWhenTheButtonIsUp) {
  SkipTitle();
  m->MoveTo(kMenuUpMs, 200, 120);
  m->Press(kMenuUpMs, kLeft);
  m->Release(kMenuUpMs + 700, kLeft);
  EXPECT_EQ(Run(), 2);
  EXPECT_GE(m->NowMs(), kMenuUpMs + 700);
  EXPECT_EQ(MouseButtons(), 0);
}

TEST_F(TitleMenu, DraggingOntoALineWithTheButtonHeldChoosesIt) {
  SkipTitle();
  m->MoveTo(kMenuUpMs, 300, 60);
  m->Press(kMenuUpMs, kRight);
  m->MoveTo(kMenuUpMs + 100, 300, 160);
  m->Release(kMenuUpMs + 200, kRight);
  EXPECT_EQ(Run(), 4);
}

// A skipped title shows only the frames of the letter that was sliding (each
// frame of the slide is one present); a button held down through the
// animation does not skip it.
TEST_F(TitleMenu, KeyOrCompletedClickSkipsTheSlideButAHeldButtonDoesNot) {
  enum How { kKey, kClick, kHeld };
  uint64_t frames[3] = {};
  for (How how : {kKey, kClick, kHeld}) {
    ScriptedMachine fresh;
    Start("en");
    fresh->MoveTo(0, 5, 5);
    if (how == kKey) fresh->Key(0, 'q');
    if (how == kClick) fresh->Click(0, 5, 5);
    if (how == kHeld) fresh->Press(0, kLeft);
    fresh->Release(20000, kLeft);
    fresh->Key(20001, 'e');
    EXPECT_EQ(Run(), 5);
    frames[how] = fresh->Presents();
  }
  EXPECT_LT(frames[kKey], 40u);
  EXPECT_LT(frames[kClick], 40u);
  EXPECT_GT(frames[kHeld], 250u) << "every letter slid in, frame by frame";
}

TEST_F(TitleMenu, LettersEndFilledInTheirColoursAndScrolledUp) {
  SkipTitle();
  m->Key(kMenuUpMs, 'e');
  ASSERT_EQ(Run(), 5);
  const EditionProfile& p = Profile();
  for (int i = 0; i < p.titleLetterCount; ++i) {
    const TitleLetter& l = p.titleLetters[i];
    for (int s = 0; s < l.seedCount; ++s) {
      EXPECT_EQ(platform::PixelAt(l.seedX[s], l.seedY[s] - 56), i + 1) << "letter " << i + 1;
    }
  }
  const platform::VideoState& v = platform::Video();
  EXPECT_EQ(v.palette[0], v.palette[1]) << "background is blue";
  EXPECT_EQ(v.palette[7], 62);
  EXPECT_TRUE(platform::PointerVisible());
}

}  // namespace
