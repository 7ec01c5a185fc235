// The SDL backend in a real X server: a private Xvfb, input from xdotool,
// the picture read back from the server with Xlib.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/sdl_backend.h"
#include "pc/machine.h"
#include "pc/services/keyboard.h"
#include "pc/services/mouse.h"
#include "pc/services/timing.h"
#include "pc/testing/model_probes.h"
#include "pc/video.h"
#include "xvfb_session.h"

// Last: Xlib's macros (None, CurrentTime, KeyPress) clash with names above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

namespace {

using platform::kMode640x200;
using platform::kMode640x480;

// 90% of 800 x 600 leaves room for 1x only: the window opens at 640 x 480.
constexpr int kXScreenWidth = 800;
constexpr int kXScreenHeight = 600;

bool ServerUp() {
  static XvfbSession server;
  static const bool up = server.Start(kXScreenWidth, kXScreenHeight);
  return up;
}

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  return shift;
}

// The window's pixels as the X server holds them.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Shot TakeShot(Display* x, Window w) {
  Shot s;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(x, w, &a)) return s;
  XImage* image = XGetImage(x, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!image) return s;
  s.width = a.width;
  s.height = a.height;
  s.pixels.resize(static_cast<size_t>(a.width) * a.height);
  const int rs = ShiftOf(image->red_mask), gs = ShiftOf(image->green_mask),
            bs = ShiftOf(image->blue_mask);
  for (int y = 0; y < a.height; ++y) {
    for (int xx = 0; xx < a.width; ++xx) {
      const unsigned long p = XGetPixel(image, xx, y);
      s.pixels[static_cast<size_t>(y) * a.width + xx] =
          Rgb{static_cast<uint8_t>((p & image->red_mask) >> rs),
              static_cast<uint8_t>((p & image->green_mask) >> gs),
              static_cast<uint8_t>((p & image->blue_mask) >> bs)};
    }
  }
  XDestroyImage(image);
  return s;
}

Window XWindowOf(const platform::SdlBackend& sdl) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Window* w = SDL_GetWindowFromID(sdl.WindowId());
  if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

bool Xdotool(const std::string& arguments) {
  // xdotool reads its text in the locale's encoding: UTF-8, whatever the caller's.
  const std::string command = "LC_ALL=C.UTF-8 xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Runs `done`, which polls through a machine service, until it says yes;
// gives up after five seconds.
bool PollUntil(const std::function<bool()>& done) {
  platform::Backend& b = platform::CurrentBackend();
  const uint64_t giveUp = b.NowNanos() + 5000000000ull;
  while (!done()) {
    if (b.NowNanos() > giveUp) return false;
  }
  return true;
}

Rgb ShownColour(int index) {
  const platform::VideoState& v = platform::VideoForTests();
  const uint8_t* dac = v.dac[v.palette[index]];
  return Rgb{platform::Expand6To8(dac[0]), platform::Expand6To8(dac[1]),
             platform::Expand6To8(dac[2])};
}

// Fills the framebuffer: index `left` left of column `split`, `right` from it.
void FillAndPresent(int left, int right, int split = platform::kScreenWidth) {
  platform::VideoState& v = platform::VideoForTests();
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) v.pixels[y * v.width + x] = x < split ? left : right;
  }
  platform::MarkDirty();
  platform::PresentNow();
}

std::string Utf8Property(Display* x, Window w, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  if (XGetWindowProperty(x, w, XInternAtom(x, name, False), 0, 1024, False,
                         XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    value.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return value;
}

bool TopLevelWindowExists(Display* x, Window w) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return false;
  const bool found = std::find(children, children + count, w) != children + count;
  if (children) XFree(children);
  return found;
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbSession::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(ServerUp()) << "Xvfb did not start";
    platform::ResetMachine();
    sdl_ = std::make_unique<platform::SdlBackend>();
    platform::SetBackend(sdl_.get());
    ASSERT_TRUE(sdl_->CanOpenDisplay()) << SDL_GetError();
    MouseReset();
    platform::SetVideoMode(kMode640x480);
    sdl_->OpenScreen("Zandovelix");
    ASSERT_TRUE(sdl_->ScreenOpen()) << SDL_GetError();
    window_ = XWindowOf(*sdl_);
    ASSERT_NE(window_, 0u);
    x_ = XOpenDisplay(nullptr);
    ASSERT_NE(x_, nullptr);
    id_ = std::to_string(window_);
  }
  void TearDown() override {
    if (x_) XCloseDisplay(x_);
    platform::SetBackend(nullptr);
    sdl_.reset();
  }

  // Keys typed with xdotool go to the window under the pointer.
  void PointAtWindow() { ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 320 240")); }

  // Reads keystrokes until `last` arrives.
  std::vector<int> KeysUpTo(int last) {
    std::vector<int> got;
    PollUntil([&] {
      while (KeyWaiting()) got.push_back(ReadKeyChar());
      return !got.empty() && got.back() == last;
    });
    return got;
  }

  // The whole window stays on the screen, where the server keeps its pixels.
  void ResizeWindow(int width, int height) {
    ASSERT_TRUE(Xdotool("windowmove " + id_ + " 0 0"));
    ASSERT_TRUE(
        Xdotool("windowsize " + id_ + " " + std::to_string(width) + " " + std::to_string(height)));
    // Shown again by the backend once SDL has seen the new size.
    ASSERT_TRUE(PollUntil([&] {
      MouseButtons();
      Shot s = TakeShot(x_, window_);
      return s.width == width && s.height == height && s.At(0, height / 2) == Rgb{} &&
             s.At(width / 2, height / 2) != Rgb{};
    })) << "the picture was not drawn again at the new size";
  }

  std::unique_ptr<platform::SdlBackend> sdl_;
  Display* x_ = nullptr;
  Window window_ = 0;
  std::string id_;
};

TEST_F(SdlWindow, OpensOnceAtOneTimesRetitlesAndCloses) {
  XWindowAttributes a{};
  ASSERT_TRUE(XGetWindowAttributes(x_, window_, &a));
  EXPECT_EQ(a.width, 640);
  EXPECT_EQ(a.height, 480);
  EXPECT_EQ(Utf8Property(x_, window_, "_NET_WM_NAME"), "Zandovelix");
  const uint32_t id = sdl_->WindowId();
  sdl_->OpenScreen("Caf\x82 \x9b");  // é ¢ in code page 437
  EXPECT_EQ(sdl_->WindowId(), id) << "a second open only retitles";
  EXPECT_TRUE(PollUntil([&] {
    MouseButtons();
    return Utf8Property(x_, window_, "_NET_WM_NAME") == "Caf\xC3\xA9 \xC2\xA2";
  })) << Utf8Property(x_, window_, "_NET_WM_NAME");

  sdl_->CloseScreen();
  EXPECT_FALSE(sdl_->ScreenOpen());
  // The server may take the backend's requests after this connection's query.
  EXPECT_TRUE(PollUntil([&] { return !TopLevelWindowExists(x_, window_); }))
      << "the closed window is still there";
  sdl_->OpenScreen("Zandovelix");
  ASSERT_TRUE(sdl_->ScreenOpen());
  window_ = XWindowOf(*sdl_);
  EXPECT_TRUE(PollUntil([&] { return TopLevelWindowExists(x_, window_); }))
      << "the reopened window is missing";
}

TEST_F(SdlWindow, ShowsTheFramebufferThroughThePaletteAndTheDac) {
  for (int mode : {kMode640x480, kMode640x200}) {
    platform::SetVideoMode(mode);
    platform::VideoState& v = platform::VideoForTests();
    for (int c = 0; c < 3; ++c) v.dac[v.palette[7]][c] = 43;
    FillAndPresent(7, 1, 320);
    const Shot s = TakeShot(x_, window_);
    ASSERT_EQ(s.width, 640);
    ASSERT_EQ(s.height, 480);
    const Rgb grey{174, 174, 174};
    EXPECT_EQ(ShownColour(7), grey);
    const Rgb blue = ShownColour(1);
    int wrong = 0;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) wrong += s.At(x, y) != (x < 320 ? grey : blue);
    }
    EXPECT_EQ(wrong, 0) << "mode " << mode << ": " << s.At(0, 0) << " " << s.At(639, 479);

    // One cell changes: it shows, and nothing else moves.
    for (int y = 60; y < 76; ++y) {
      for (int x = 100; x < 116; ++x) v.pixels[y * v.width + x] = 14;
    }
    platform::MarkDirty();
    platform::PresentNow();
    const Shot t = TakeShot(x_, window_);
    const double top = 60 * 480.0 / v.height;
    const double bottom = 76 * 480.0 / v.height;
    int moved = 0, missing = 0;
    for (int y = 0; y < t.height; ++y) {
      for (int x = 0; x < t.width; ++x) {
        const bool cellColumn = x >= 100 && x < 116;
        if (!cellColumn || y < top - 1 || y > bottom) {
          moved += t.At(x, y) != s.At(x, y);
        } else if (y >= top + 1 && y < bottom - 1) {
          missing += t.At(x, y) != ShownColour(14);
        }
      }
    }
    EXPECT_EQ(moved, 0) << "mode " << mode;
    EXPECT_EQ(missing, 0) << "mode " << mode;
  }
}

TEST_F(SdlWindow, AClickReadsAsAPressAndAReleaseAtTheModePixel) {
  const struct { int mode, x, y; } cases[] = {{kMode640x480, 100, 100}, {kMode640x200, 100, 41}};
  for (const auto& c : cases) {
    platform::SetVideoMode(c.mode);
    MouseReleases(0);
    ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 100 100 click 1"));
    int16_t x = -1, y = -1;
    ASSERT_TRUE(PollUntil([&] { return MouseRead(x, y) == 1; })) << "mode " << c.mode;
    EXPECT_EQ(x, c.x) << "mode " << c.mode;
    EXPECT_EQ(y, c.y) << "mode " << c.mode;
    ASSERT_TRUE(PollUntil([&] { return MouseButtons() == 0; })) << "mode " << c.mode;
    EXPECT_EQ(MouseReleases(0), 1) << "mode " << c.mode;
  }
}

// Fifty clicks on fifty spots with no gap, all queued before the program
// looks, read as the game's pointer tracking reads them (a clock reading,
// then a mouse reading, until the buttons are up): each release is read
// where it was made, none twice, none lost. Then two buttons pressed in one
// moment read as one change of the mask.
TEST_F(SdlWindow, AQuickBurstOfClicksIsReadClickByClickWhereEachWasMade) {
  PointAtWindow();
  MouseReleases(1);
  std::string burst;
  std::vector<std::pair<int, int>> spots;
  for (int i = 0; i < 50; ++i) {
    spots.push_back({20 + 12 * i, 60 + 40 * (i % 10)});
    burst += " mousemove --window " + id_ + " " + std::to_string(spots.back().first) + " " +
             std::to_string(spots.back().second) + " click 3";
  }
  ASSERT_TRUE(Xdotool(burst.substr(1)));
  std::vector<std::pair<int, int>> read;
  for (size_t i = 0; i < spots.size(); ++i) {
    if (!PollUntil([] { return MouseButtons() != 0; })) break;
    int16_t x = 0, y = 0;
    ASSERT_TRUE(PollUntil([&] {
      CurrentSecond();
      return MouseRead(x, y) == 0;
    }));
    read.push_back({x, y});
  }
  EXPECT_EQ(read, spots);
  EXPECT_EQ(MouseReleases(1), 50) << "each release counted once";

  // SDL stamps its events in milliseconds as it takes them, so the two may
  // now and then fall on both sides of a millisecond: a few tries.
  bool together = false;
  for (int attempt = 0; attempt < 10 && !together; ++attempt) {
    ASSERT_TRUE(Xdotool("mousedown 1 mousedown 3"));
    uint8_t first = 0;
    ASSERT_TRUE(PollUntil([&] { return (first = MouseButtons()) != 0; }));
    together = first == 3;
    ASSERT_TRUE(Xdotool("mouseup 1 mouseup 3"));
    ASSERT_TRUE(PollUntil([] { return MouseButtons() == 0; }));
  }
  EXPECT_TRUE(together) << "the left button was seen alone every time";
}

// The click that gives the window the keyboard focus counts like any other
// (SDL would drop a press that it reads within a few milliseconds of the
// focus, so the click into a window that was in the background was lost).
TEST_F(SdlWindow, TheClickThatFocusesTheWindowIsNotLost) {
  ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 100 100"));
  XSetInputFocus(x_, DefaultRootWindow(x_), RevertToNone, CurrentTime);
  XSync(x_, False);
  for (int i = 0; i < 20; ++i) MouseButtons();
  MouseReleases(0);
  // The focus and the press reach the backend together, as when the window
  // manager hands the focus over on a click.
  XSetInputFocus(x_, window_, RevertToNone, CurrentTime);
  XSync(x_, False);
  ASSERT_TRUE(Xdotool("click 1"));
  const bool pressed = PollUntil([&] { return MouseButtons() == 1; });
  const bool released = PollUntil([&] { return MouseButtons() == 0; });
  XSetInputFocus(x_, PointerRoot, RevertToPointerRoot, CurrentTime);  // as the server started
  XSync(x_, False);
  EXPECT_TRUE(pressed) << "the press was lost";
  EXPECT_TRUE(released);
  EXPECT_EQ(MouseReleases(0), 1);
}

// A button let go outside the window is still let go, at the picture's edge.
TEST_F(SdlWindow, AReleaseOutsideTheWindowIsSeenAtTheEdge) {
  ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 100 100"));
  for (int i = 0; i < 20; ++i) MouseButtons();
  MouseReleases(1);
  ASSERT_TRUE(Xdotool("mousedown 3"));
  ASSERT_TRUE(PollUntil([&] { return MouseButtons() == 2; }));
  ASSERT_TRUE(Xdotool("mousemove " + std::to_string(kXScreenWidth - 1) + " " +
                      std::to_string(kXScreenHeight - 1) + " mouseup 3"));
  int16_t x = -1, y = -1;
  ASSERT_TRUE(PollUntil([&] { return MouseRead(x, y) == 0; })) << "the release was lost";
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  EXPECT_EQ(MouseReleases(1), 1);
}

// Puts a key for `keysym` on the server's keyboard, as a keyboard for a
// language with accents has one. (Otherwise xdotool lends itself a key for the
// moment of typing, and a client reading the keyboard map a moment late sees
// nothing on it.)
bool AddKeyFor(Display* x, KeySym keysym) {
  int low = 0, high = 0, perCode = 0;
  XDisplayKeycodes(x, &low, &high);
  KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(low), high - low + 1, &perCode);
  if (!map) return false;
  int spare = -1;
  for (int code = high; code >= low && spare < 0; --code) {
    bool empty = true;
    for (int i = 0; i < perCode; ++i) empty &= map[(code - low) * perCode + i] == NoSymbol;
    if (empty) spare = code;
  }
  XFree(map);
  if (spare < 0) return false;
  XChangeKeyboardMapping(x, spare, 1, &keysym, 1);
  XSync(x, False);
  return true;
}

TEST_F(SdlWindow, TypedKeysArriveOnceEachAsCodePage437Codes) {
  ASSERT_TRUE(AddKeyFor(x_, XK_eacute));
  PointAtWindow();
  ASSERT_TRUE(Xdotool("type 'a\xC3\xA9'"));  // aé
  ASSERT_TRUE(Xdotool(
      "key Return KP_Enter BackSpace Escape Tab ctrl+c Up F5 Delete Home alt+p ctrl+Return z"));
  EXPECT_EQ(KeysUpTo('z'),
            (std::vector<int>{'a', 130, 13, 13, 8, 27, 9, 3, 0, 0, 0, 0, 0, 10, 'z'}));
}

TEST_F(SdlWindow, AltEnterTogglesFullscreenAndIsKeptFromTheGame) {
  PointAtWindow();
  ASSERT_TRUE(Xdotool("key alt+Return z"));
  EXPECT_EQ(KeysUpTo('z'), std::vector<int>{'z'});
  EXPECT_TRUE(sdl_->Fullscreen());
  ASSERT_TRUE(Xdotool("key alt+Return y"));
  EXPECT_EQ(KeysUpTo('y'), std::vector<int>{'y'});
  EXPECT_FALSE(sdl_->Fullscreen());
}

// The first frame goes to a window the server paints black, so only its rows
// that are not black are sent: they show, and the rest is black, not
// whatever the screen held before.
TEST_F(SdlWindow, AMostlyBlackFirstFrameShowsWhole) {
  // A white screen under a window opened anew.
  XSetWindowBackground(x_, DefaultRootWindow(x_), WhitePixel(x_, DefaultScreen(x_)));
  XClearWindow(x_, DefaultRootWindow(x_));
  XSync(x_, False);
  sdl_->CloseScreen();
  sdl_->OpenScreen("Zandovelix");
  ASSERT_TRUE(sdl_->ScreenOpen());
  window_ = XWindowOf(*sdl_);
  platform::VideoState& v = platform::VideoForTests();
  for (int c = 0; c < 3; ++c) v.dac[v.palette[7]][c] = 43;
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) {
      v.pixels[y * v.width + x] = (y >= 100 && y < 120) || (y == 300 && x >= 320) ? 7 : 0;
    }
  }
  platform::MarkDirty();
  platform::PresentNow();
  const Rgb grey{174, 174, 174};
  int wrong = -1;
  PollUntil([&] {
    MouseButtons();
    const Shot s = TakeShot(x_, window_);
    wrong = 0;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        const bool lit = (y >= 100 && y < 120) || (y == 300 && x >= 320);
        wrong += s.At(x, y) != (lit ? grey : Rgb{});
      }
    }
    return wrong == 0;
  });
  EXPECT_EQ(wrong, 0);
}

// With no window manager nothing grants the fullscreen request: the window
// keeps its 640 x 480 though SDL takes the desktop's size. The picture stays
// whole in the window and clicks map through it.
TEST_F(SdlWindow, FullscreenThatNobodyGrantsKeepsThePictureWholeInTheWindow) {
  platform::VideoState& v = platform::VideoForTests();
  for (int c = 0; c < 3; ++c) v.dac[v.palette[7]][c] = 43;
  FillAndPresent(7, 7);
  PointAtWindow();
  ASSERT_TRUE(Xdotool("key alt+Return z"));
  EXPECT_EQ(KeysUpTo('z'), std::vector<int>{'z'});
  ASSERT_TRUE(sdl_->Fullscreen());
  const Rgb grey{174, 174, 174};
  int wrong = -1;
  PollUntil([&] {
    MouseButtons();
    const Shot s = TakeShot(x_, window_);
    if (s.width != 640 || s.height != 480) return false;
    wrong = 0;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) wrong += s.At(x, y) != grey;
    }
    return wrong == 0;
  });
  EXPECT_EQ(wrong, 0) << "pixels of the 640 x 480 window that do not show the picture";

  ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 100 400 click 1"));
  int16_t x = -1, y = -1;
  ASSERT_TRUE(PollUntil([&] { return MouseRead(x, y) == 1; }));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 400);
}

TEST_F(SdlWindow, AResizedWindowKeepsThePictureCentredBetweenBlackBars) {
  platform::VideoState& v = platform::VideoForTests();
  for (int c = 0; c < 3; ++c) v.dac[v.palette[7]][c] = 43;
  FillAndPresent(7, 7);
  ResizeWindow(800, 500);  // picture 667 x 500 at x 66
  const Shot s = TakeShot(x_, window_);
  const Rgb grey{174, 174, 174};
  int wrong = 0;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) wrong += s.At(x, y) != (x >= 66 && x < 733 ? grey : Rgb{});
  }
  EXPECT_EQ(wrong, 0);

  ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 400 250 click 1"));
  int16_t x = -1, y = -1;
  ASSERT_TRUE(PollUntil([&] { return MouseRead(x, y) == 1; }));
  EXPECT_EQ(x, 320) << "(400.5 - 66) * 640 / 667";
  EXPECT_EQ(y, 240) << "250.5 * 480 / 500";
}

// Whether the X server's current cursor image has any visible pixel.
bool CursorVisible(Display* x) {
  XFixesCursorImage* c = XFixesGetCursorImage(x);
  if (!c) return true;
  bool visible = false;
  for (int i = 0; i < c->width * c->height; ++i) visible |= (c->pixels[i] >> 24) != 0;
  XFree(c);
  return visible;
}

TEST_F(SdlWindow, TheHostCursorIsHiddenOnlyOverThePicture) {
  FillAndPresent(7, 7);
  ResizeWindow(800, 500);
  ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 400 250"));
  EXPECT_TRUE(PollUntil([&] {
    MouseButtons();
    return !CursorVisible(x_);
  })) << "over the picture";
  ASSERT_TRUE(Xdotool("mousemove --window " + id_ + " 20 250"));
  EXPECT_TRUE(PollUntil([&] {
    MouseButtons();
    return CursorVisible(x_);
  })) << "over the left bar";
}

// The power switch ends the program at once: these run in a child process.
class SdlPowerSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbSession::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(ServerUp()) << "Xvfb did not start";
  }
  static void OpenGameWindow(platform::SdlBackend& sdl) {
    platform::ResetMachine();
    platform::SetBackend(&sdl);
    if (!sdl.CanOpenDisplay()) return;
    platform::SetVideoMode(kMode640x480);
    sdl.OpenScreen("Zandovelix");
    MouseButtons();
  }
};

TEST_F(SdlPowerSwitch, ClosingTheWindowEndsTheProgramWithCodeZero) {
  EXPECT_EXIT(
      {
        platform::SdlBackend sdl;
        OpenGameWindow(sdl);
        Display* x = XOpenDisplay(nullptr);
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = XWindowOf(sdl);
        close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, close.xclient.window, False, NoEventMask, &close);
        XFlush(x);
        PollUntil([] { return MouseButtons() == 0xFF; });  // never true: only the switch ends it
      },
      ::testing::ExitedWithCode(0), "");
}

// Another program destroying the window, or cutting the game's display
// connection, switches the machine off as closing the window does.
TEST_F(SdlPowerSwitch, LosingTheWindowOrTheDisplayEndsTheProgramWithCodeZero) {
  for (bool destroy : {true, false}) {
    EXPECT_EXIT(
        {
          platform::SdlBackend sdl;
          OpenGameWindow(sdl);
          Display* x = XOpenDisplay(nullptr);
          if (destroy) {
            XDestroyWindow(x, XWindowOf(sdl));
          } else {
            XKillClient(x, XWindowOf(sdl));
          }
          XSync(x, False);
          PollUntil([] { return MouseButtons() == 0xFF; });  // never true: only the switch ends it
        },
        ::testing::ExitedWithCode(0), "")
        << (destroy ? "window destroyed" : "connection cut");
  }
}

TEST_F(SdlPowerSwitch, InterruptAndTerminateEndTheProgramAtOnce) {
  for (int signal : {SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          platform::SdlBackend sdl;
          OpenGameWindow(sdl);
          raise(signal);
          std::fprintf(stderr, "still running\n");
        },
        ::testing::ExitedWithCode(0), "^$")
        << "signal " << signal;
  }
}

}  // namespace
