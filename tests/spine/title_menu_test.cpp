// The title animation and the main menu, run for real on the scripted machine.
#include "shell/title_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "pc/console.h"
#include "pc/machine.h"
#include "pc/mouse_driver.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "pc/video.h"

namespace {

using platform::kLeft;
using platform::kRight;
using platform::ScriptedMachine;

// The menu is up well before this: a skipped title plus the 7-line scroll.
constexpr double kMenuUpMs = 1500;

// The retrace period of the 640 x 200 mode (70 Hz).
constexpr uint64_t kRetraceNanos = 1000000000ull / 70;
// The timer tick (about 54.9 ms).
constexpr double kTickMs = 65536.0 * 1000.0 / 1193182.0;

// Columns and rows of the framebuffer in which something is drawn (not
// palette entry 0), within a rectangle.
struct InkBox {
  int left = 640, right = -1, top = 200, bottom = -1;
  bool allColour15 = true;
  bool Empty() const { return right < 0; }
};

InkBox InkWithin(int x1, int y1, int x2, int y2) {
  InkBox box;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const uint8_t pixel = platform::PixelAt(x, y);
      if (pixel == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      box.allColour15 = box.allColour15 && pixel == 15;
    }
  }
  return box;
}

// A scripted machine that notes how the title moves: the frames of the
// letters' slides and the steps of the scroll, each found at the wait that
// ends it.
class TitleRecorder : public platform::ScriptedBackend {
 public:
  struct Frame {
    uint64_t shownAt;  // the retrace that ends the frame
    int rightmostInk;  // of the title rows (first two letters only)
  };
  struct ScrollWait {
    uint64_t until;
    int topInk;  // the picture's top row while the wait lasts
  };
  TitleRecorder() {
    platform::ResetMachine();
    platform::SetBackend(this);
  }
  ~TitleRecorder() override { platform::SetBackend(nullptr); }
  bool PollEvents(platform::InputQueue& queue) override {
    lookedAtInput_ = true;
    return ScriptedBackend::PollEvents(queue);
  }
  void SleepUntil(uint64_t deadlineNanos) override {
    // The scroll writes its line ends with the cursor on the bottom text row.
    if (platform::Console().row == 24 && platform::Video().mode == platform::kMode640x200) {
      scrollWaits.push_back({deadlineNanos, InkWithin(0, 0, 639, 199).top});
    }
    // Each wait for the retrace while exclusive-or drawing is on is one frame
    // of a slide. A letter's frames follow one another without a look at the
    // input; the look before each letter starts its run.
    if (graphics::detail::State().writeMode == graphics::kXorPut) {
      if (lookedAtInput_ || runs.empty()) runs.emplace_back();
      lookedAtInput_ = false;
      const int ink = runs.size() <= 2 ? InkWithin(0, 35, 639, 170).right : -1;
      runs.back().push_back({deadlineNanos, ink});
    }
    ScriptedBackend::SleepUntil(deadlineNanos);
  }
  std::vector<std::vector<Frame>> runs;  // one per letter that slid
  std::vector<ScrollWait> scrollWaits;

 private:
  bool lookedAtInput_ = false;
};

// A scripted machine whose waits for input last as a real window's do: a
// timed one until its deadline, one for input alone until the next scripted
// event, the player's next act. Once the title is on, notes the waits for
// the player made before the menu's blue is set, and when the menu first
// looks at the input.
class RealWaits : public platform::ScriptedBackend {
 public:
  RealWaits() {
    platform::ResetMachine();
    platform::SetBackend(this);
  }
  ~RealWaits() override { platform::SetBackend(nullptr); }
  bool PollEvents(platform::InputQueue& queue) override {
    if (titleOn && menuUpMs < 0 && MenuBlue()) menuUpMs = NowMs() - titleStartMs;
    return ScriptedBackend::PollEvents(queue);
  }
  bool WaitEvents(platform::InputQueue& queue, uint64_t deadlineNanos) override {
    if (titleOn && !MenuBlue()) forPlayerDuringTitle += deadlineNanos == platform::kNoDeadline;
    const uint64_t until = std::min(deadlineNanos, NextEventNanos());
    if (until != platform::kNoDeadline) SleepUntil(until);
    return ScriptedBackend::WaitEvents(queue, deadlineNanos);
  }
  void TitleStarts() {
    titleOn = true;
    titleStartMs = NowMs();
  }
  int forPlayerDuringTitle = 0;
  double menuUpMs = -1;  // after the title's start

 private:
  static bool MenuBlue() {
    const platform::VideoState& v = platform::Video();
    return v.palette[0] == v.palette[1];
  }
  bool titleOn = false;
  double titleStartMs = 0;
};

// Frames of the slide of a letter coming to rest at x: at -40, -30, ... 10 * (x / 10).
size_t SlideFrames(int restX) {
  return static_cast<size_t>(restX / 10 + 5);
}

class TitleMenu : public ::testing::Test {
 protected:
  void SetUp() override { Start("en"); }
  void Start(const char* edition) {
    SelectEditionForTests(edition);
    MouseReset();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, " ");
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
  // What the screens drawn over the menu take as given.
  const graphics::detail::GraphicsState& g = graphics::detail::State();
  EXPECT_EQ(g.colour, 15);
  EXPECT_EQ(g.font, graphics::kSmallFont);
  EXPECT_EQ(g.textSize, 7);
  EXPECT_EQ(g.justifyH, graphics::kLeftText);
  EXPECT_EQ(g.justifyV, graphics::kTopText);
}

// Each letter slides in from x = -40 in steps of 10 pixels, one frame per
// retrace, up to the last step at or left of its resting place.
TEST_F(TitleMenu, EachLetterSlidesInTenPixelStepsOneFramePerRetrace) {
  for (const char* edition : {"en", "es", "de", "fr", "ca"}) {
    TitleRecorder rec;
    Start(edition);
    rec.Key(20000, 27);
    ASSERT_EQ(Run(), 5) << edition;
    const EditionProfile& p = Profile();
    const auto& runs = rec.runs;
    ASSERT_EQ(runs.size(), p.titleLetterCount) << edition;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].size(), SlideFrames(p.titleLetters[i].restX))
          << edition << " letter " << i + 1;
      for (size_t k = 1; k < runs[i].size(); ++k) {
        EXPECT_EQ(runs[i][k].shownAt - runs[i][k - 1].shownAt, kRetraceNanos)
            << edition << " letter " << i + 1 << " frame " << k;
      }
    }
    // The first letter is alone on the screen: each frame shows it 10 pixels
    // further right, and the next letter's first frame shows it at rest.
    const int restX = p.titleLetters[0].restX;
    const int restRight = runs[1].front().rightmostInk;
    for (size_t k = 0; k < runs[0].size(); ++k) {
      const int drawnAt = -40 + 10 * static_cast<int>(k);
      EXPECT_EQ(restRight - runs[0][k].rightmostInk, restX - drawnAt) << edition << " frame " << k;
    }
  }
}

// The title looks at the keyboard and the mouse between its frames without
// ever waiting on them, even right after a screen that waited long for the
// player (as leaving a game does): it moves at the retrace's and the timer's
// pace and ends on the menu by itself, never stopping until the player acts.
TEST_F(TitleMenu, TheTitleNeverWaitsForInputOnItsWayToTheMenu) {
  // The title's own length: its slides and its scroll, each frame a retrace
  // or a tick.
  const EditionProfile& p = Profile();
  double slidesAndScrollMs = 7 * kTickMs;
  for (int i = 0; i < p.titleLetterCount; ++i) {
    slidesAndScrollMs += SlideFrames(p.titleLetters[i].restX) * 1000.0 / 70;
  }
  // -1: a fresh start; 0..8: after a key that ended a long wait, and that
  // many looks at the input more on the way to the title.
  for (int looksAfter = -1; looksAfter <= 8; ++looksAfter) {
    RealWaits waits;
    Start("en");
    if (looksAfter >= 0) {
      platform::SetVideoMode(platform::kMode640x480);
      waits.Key(5000, 'y');
      ReadKeyChar();
      for (int i = 0; i < looksAfter; ++i) KeyWaiting();
    }
    waits.Key(waits.NowMs() + 20000, 27);
    waits.TitleStarts();
    EXPECT_EQ(Run(), 5) << "looks after the long wait: " << looksAfter;
    EXPECT_EQ(waits.forPlayerDuringTitle, 0) << "looks after the long wait: " << looksAfter;
    // Its first retrace and first tick may be partly gone when they start;
    // a refresh at the start, to show the cleared screen, is all it may add.
    EXPECT_GT(waits.menuUpMs, slidesAndScrollMs - kTickMs - 1000.0 / 70)
        << "looks after the long wait: " << looksAfter;
    EXPECT_LT(waits.menuUpMs, slidesAndScrollMs + 1000.0 / 60)
        << "looks after the long wait: " << looksAfter;
  }
}

// A key or a completed click while the second letter slides lets that letter
// finish its slide; the later letters show no sliding frame.
TEST_F(TitleMenu, SkipLetsTheSlidingLetterFinish) {
  for (bool byKey : {true, false}) {
    TitleRecorder rec;
    Start("en");
    const EditionProfile& p = Profile();
    const size_t first = SlideFrames(p.titleLetters[0].restX);
    const size_t second = SlideFrames(p.titleLetters[1].restX);
    const double during = 1000.0 * (static_cast<double>(first) + second / 2.0) / 70;
    if (byKey) rec.Key(during, 'q');
    if (!byKey) rec.Click(during, 5, 5);
    rec.Key(during + kMenuUpMs, 'e');
    ASSERT_EQ(Run(), 5);
    const auto& runs = rec.runs;
    ASSERT_EQ(runs.size(), 2u) << (byKey ? "key" : "click");
    EXPECT_EQ(runs[0].size(), first);
    EXPECT_EQ(runs[1].size(), second) << "the letter sliding at the skip finishes";
  }
}

// The finished title moves up 8 pixels at a time, seven times, one step for
// each timer tick.
TEST_F(TitleMenu, ScrollMovesTheTitleUpOneTextRowPerTick) {
  TitleRecorder rec;
  Start("en");
  rec.Key(0, 'q');
  rec.Key(kMenuUpMs, 27);
  ASSERT_EQ(Run(), 5);
  // The last wait at each position: the one for the tick.
  std::vector<TitleRecorder::ScrollWait> steps;
  for (const auto& w : rec.scrollWaits) {
    if (steps.empty() || w.topInk != steps.back().topInk) steps.emplace_back();
    steps.back() = w;
  }
  ASSERT_EQ(steps.size(), 7u);
  const uint64_t tickNanos = 1000000000ull * 65536 / 1193182;  // about 55 ms
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].topInk, 48 - 8 * static_cast<int>(i)) << "step " << i + 1;
    if (i == 0) continue;
    EXPECT_NEAR(double(steps[i].until - steps[i - 1].until), double(tickNanos), 1e6)
        << "step " << i + 1;
  }
}

// The credit and the date stand at each edition's placement, the five menu
// lines at x = 100, all in colour 15 at size 7.
TEST_F(TitleMenu, CreditDateAndMenuLinesStandInPlace) {
  for (const char* edition : {"en", "es", "de", "fr", "ca"}) {
    ScriptedMachine fresh;
    Start(edition);
    fresh->Key(0, 'q');
    fresh->Key(kMenuUpMs, 27);
    ASSERT_EQ(Run(), 5) << edition;
    const EditionProfile& p = Profile();
    // The credit's rows above the date's top; the date's right of the menu.
    const InkBox credit = InkWithin(0, 72, 639, 89);
    const InkBox date = InkWithin(420, 94, 639, 107);
    const struct {
      const char* what;
      const Placement& at;
      const InkBox& ink;
    } placed[] = {{"credit", p.credit, credit}, {"date", p.date, date}};
    for (const auto& t : placed) {
      ASSERT_FALSE(t.ink.Empty()) << edition << " " << t.what;
      if (t.at.align == Align::kRight) {
        EXPECT_LE(t.ink.right, t.at.x) << edition << " " << t.what;
        EXPECT_GE(t.ink.right, t.at.x - 6) << edition << " " << t.what;
      } else {
        EXPECT_GE(t.ink.left, t.at.x) << edition << " " << t.what;
        EXPECT_LE(t.ink.left, t.at.x + 6) << edition << " " << t.what;
      }
      EXPECT_LE(t.ink.top, t.at.y + 6) << edition << " " << t.what;
      EXPECT_TRUE(t.ink.allColour15) << edition << " " << t.what;
    }
    for (int line = 0; line < 5; ++line) {
      const int top = 95 + 18 * line;
      const InkBox ink = InkWithin(0, top, 410, top + 15);
      ASSERT_FALSE(ink.Empty()) << edition << " menu line " << line + 1;
      EXPECT_GE(ink.left, 100) << edition << " menu line " << line + 1;
      EXPECT_LE(ink.left, 106) << edition << " menu line " << line + 1;
      EXPECT_LE(ink.top, top + 6) << edition << " menu line " << line + 1;
      EXPECT_TRUE(ink.allColour15) << edition << " menu line " << line + 1;
    }
  }
}

}  // namespace
