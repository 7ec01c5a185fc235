// Measures the SDL backend in a private Xvfb, with a child process shaped like
// the game: its poll loop calls MouseButtons, KeyWaiting and CurrentSecond in
// turn, and it redraws when the buttons change. Prints:
// - start to first picture: from starting the process to its first picture
//   read back from the X server (and from main() to the first present);
// - resident memory and threads once started and after the idle stretch;
// - processor use over 10 s idle;
// - the cost of one present at 1x and 2x, in both modes;
// - a quick click's delay from the X server to changed pixels read back.
//
//   sdl_bench            runs everything
//   sdl_bench --brief    the same with a half-second idle stretch (for ctest)
//   sdl_bench --child    the game-shaped process (started by the above)
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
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

// Last: Xlib's macros (CurrentTime, None) clash with names declared above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// 90% of 1600 x 1200 leaves room for 2x: the window opens at 1280 x 960.
constexpr int kXScreenWidth = 1600;
constexpr int kXScreenHeight = 1200;
constexpr int kPresentRuns = 300;
constexpr int kClicks = 60;
constexpr double kIdleSeconds = 10.0;
constexpr double kBriefIdleSeconds = 0.5;

uint64_t Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

void SleepMs(double ms) {
  timespec ts{};
  const uint64_t ns = static_cast<uint64_t>(ms * 1e6);
  ts.tv_sec = static_cast<time_t>(ns / 1000000000ull);
  ts.tv_nsec = static_cast<long>(ns % 1000000000ull);
  nanosleep(&ts, nullptr);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * v.size()))];
}

// ---- the game-shaped child -------------------------------------------------

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void FillRect(int x1, int y1, int x2, int y2, uint8_t index) {
  platform::VideoState& v = platform::VideoForTests();
  for (int y = y1; y <= y2 && y < v.height; ++y) {
    for (int x = x1; x <= x2 && x < v.width; ++x) v.pixels[y * v.width + x] = index;
  }
  platform::MarkDirty();
}

// Every pixel changes from one phase to the next.
void FillPattern(int phase) {
  platform::VideoState& v = platform::VideoForTests();
  for (int y = 0; y < v.height; ++y) {
    for (int x = 0; x < v.width; ++x) {
      v.pixels[y * v.width + x] = (((x / 16) ^ (y / 16)) + phase) & 15;
    }
  }
  platform::MarkDirty();
}

SDL_Window* WindowOf(const platform::SdlBackend& sdl) {
  return SDL_GetWindowFromID(sdl.WindowId());
}

bool ResizeTo(const platform::SdlBackend& sdl, int width, int height) {
  SDL_Window* w = WindowOf(sdl);
  SDL_SetWindowSize(w, width, height);
  const uint64_t giveUp = Now() + 3000000000ull;
  while (Now() < giveUp) {
    MouseButtons();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (ww == width && wh == height && s && s->w == width && s->h == height) return true;
  }
  return false;
}

// Presents with the whole frame changed, then with one 16 x 16 cell changed.
void MeasurePresents(platform::SdlBackend& sdl, int scale) {
  for (int mode : {platform::kMode640x200, platform::kMode640x480}) {
    platform::SetVideoMode(mode);
    std::vector<double> whole, cell, compose;
    for (int i = 0; i < kPresentRuns; ++i) {
      FillPattern(i & 1);
      const uint64_t t0 = Now();
      const platform::ComposedFrame frame = platform::ComposeFrame();
      const uint64_t t1 = Now();
      sdl.Present(frame);
      const uint64_t t2 = Now();
      compose.push_back((t1 - t0) / 1e6);
      whole.push_back((t2 - t1) / 1e6);
    }
    for (int i = 0; i < kPresentRuns; ++i) {
      FillRect(320, 96, 335, 111, i & 1 ? 2 : 3);
      const platform::ComposedFrame frame = platform::ComposeFrame();
      const uint64_t t0 = Now();
      sdl.Present(frame);
      cell.push_back((Now() - t0) / 1e6);
    }
    std::ostringstream line;
    line << "present " << scale << " " << (mode == platform::kMode640x200 ? 200 : 480) << " "
         << Median(whole) << " " << Percentile(whole, 0.9) << " " << Median(cell) << " "
         << Median(compose);
    Say(line.str());
  }
}

// The game's input loops: buttons, keyboard and the clock's second in turn.
[[noreturn]] void GameLoop() {
  uint8_t shown = 0;
  for (;;) {
    const uint8_t buttons = MouseButtons();
    if (buttons != shown) {
      shown = buttons;
      FillRect(0, 0, 63, 63, buttons ? 14 : 1);
    }
    if (KeyWaiting()) ReadKeyChar();
    CurrentSecond();
  }
}

int RunChild(bool startOnly) {
  const uint64_t start = Now();
  static platform::SdlBackend sdl;
  platform::SetBackend(&sdl);
  if (!sdl.CanOpenDisplay()) {
    Say("error no display");
    return 1;
  }
  MouseReset();
  platform::SetVideoMode(platform::kMode640x200);
  FillRect(0, 0, 639, 199, 4);
  sdl.OpenScreen("Zandovelix");
  while (platform::Video().dirty) MouseButtons();  // until the first present
  Say("started " + std::to_string((Now() - start) / 1e6));
  if (startOnly) {
    // Stays until the parent has seen the picture and ends it.
    for (;;) MouseButtons();
  }
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_GetWindowWMInfo(WindowOf(sdl), &info);
  Say("window " + std::to_string(info.info.x11.window));
  int width = 0, height = 0;
  SDL_GetWindowSize(WindowOf(sdl), &width, &height);
  Say("size " + std::to_string(width) + " " + std::to_string(height));
  MeasurePresents(sdl, width / 640);
  if (!ResizeTo(sdl, 640, 480)) Say("error resize");
  MeasurePresents(sdl, 1);
  platform::SetVideoMode(platform::kMode640x480);
  FillRect(0, 0, 639, 479, 1);
  platform::PresentNow();
  Say("loop");
  GameLoop();
}

// ---- the measuring parent --------------------------------------------------

struct ProcessReading {
  double cpuSeconds = 0;  // user + system, from the scheduler's own count
  long rssKb = 0;
  long peakKb = 0;
  int threads = 0;
};

ProcessReading Read(pid_t pid) {
  ProcessReading r;
  std::ifstream sched("/proc/" + std::to_string(pid) + "/schedstat");
  double onCpuNs = 0;
  if (sched >> onCpuNs) r.cpuSeconds = onCpuNs / 1e9;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") status >> r.rssKb;
    if (key == "VmHWM:") status >> r.peakKb;
    if (key == "Threads:") status >> r.threads;
  }
  return r;
}

struct Rgb {
  int r = -1, g = -1, b = -1;
  bool operator==(const Rgb&) const = default;
};

Rgb PixelAt(Display* d, Window w, int x, int y) {
  Rgb c;
  XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return c;
  const unsigned long p = XGetPixel(image, 0, 0);
  c = Rgb{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
  XDestroyImage(image);
  return c;
}

class ChildLines {
 public:
  explicit ChildLines(int fd) : in_(fdopen(fd, "r")) {}
  // The next line that starts with `word`, without it.
  std::string Next(const std::string& word) {
    char buffer[512];
    while (in_ && std::fgets(buffer, sizeof(buffer), in_)) {
      std::string line(buffer);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      if (line.rfind("error", 0) == 0) std::printf("child: %s\n", line.c_str());
      if (line.rfind(word, 0) == 0) return line.substr(std::min(line.size(), word.size() + 1));
    }
    return "";
  }

 private:
  FILE* in_;
};

using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

struct XTest {
  FakeButton button = nullptr;
  FakeMotion motion = nullptr;
};

// Clicks at the middle of the window, `gapMs` between press and release, and
// times each from the press entering the server to the changed pixels.
// Clicks at the middle of the window, `gapMs` between press and release, and
// times each from the press entering the server to the pressed colour read
// back. A click the loop never sees as a press leaves the colour unchanged.
void MeasureClicks(Display* d, Window window, const XTest& xtest, double gapMs) {
  const Rgb released{0, 0, 170};  // the child's colours: 1 up, 14 down
  const Rgb pressed{255, 255, 85};
  std::vector<double> delays;
  for (int i = 0; i < kClicks; ++i) {
    SleepMs(150 + (i * 37) % 100);  // let the loop fall back into its longest waits
    for (int wait = 0; wait < 100 && !(PixelAt(d, window, 10, 10) == released); ++wait) {
      SleepMs(10);
    }
    const uint64_t t0 = Now();
    const uint64_t gap = static_cast<uint64_t>(gapMs * 1e6);
    xtest.button(d, 1, True, 0);
    if (gap == 0) xtest.button(d, 1, False, 0);
    XFlush(d);
    bool releaseSent = gap == 0;
    uint64_t pressedAt = 0;
    while (Now() - t0 < 500000000ull && !(pressedAt && releaseSent)) {
      if (!releaseSent && Now() - t0 >= gap) {
        xtest.button(d, 1, False, 0);
        XFlush(d);
        releaseSent = true;
      }
      if (!pressedAt && PixelAt(d, window, 10, 10) == pressed) pressedAt = Now();
    }
    if (pressedAt) delays.push_back((pressedAt - t0) / 1e6);
  }
  std::printf(
      "click (release %.0f ms after the press) to changed pixels: median %.2f ms, 90%% "
      "%.2f ms, max %.2f ms; %zu of %d presses seen by the loop\n",
      gapMs, Median(delays), Percentile(delays, 0.9),
      delays.empty() ? 0.0 : *std::max_element(delays.begin(), delays.end()), delays.size(),
      kClicks);
}

void MeasureClicks(Display* d, Window window) {
  void* library = dlopen("libXtst.so.6", RTLD_NOW);
  XTest xtest;
  if (library) {
    xtest.button = reinterpret_cast<FakeButton>(dlsym(library, "XTestFakeButtonEvent"));
    xtest.motion = reinterpret_cast<FakeMotion>(dlsym(library, "XTestFakeMotionEvent"));
  }
  if (!xtest.button || !xtest.motion) {
    std::printf("click latency: skipped (libXtst.so.6 not found)\n");
    return;
  }
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(d, window, DefaultRootWindow(d), 320, 240, &rootX, &rootY, &child);
  xtest.motion(d, DefaultScreen(d), rootX, rootY, 0);
  XSync(d, False);
  SleepMs(200);
  MeasureClicks(d, window, xtest, 12);  // xdotool's click
  MeasureClicks(d, window, xtest, 0);   // press and release in one go
}

struct Child {
  pid_t pid = -1;
  int lines = -1;  // its standard output
};

Child Launch(const char* self, const char* mode) {
  int fds[2];
  if (pipe(fds) != 0) return Child{};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(self, self, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  return Child{pid, fds[0]};
}

int End(const Child& c) {
  kill(c.pid, SIGTERM);
  int status = 0;
  waitpid(c.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Milliseconds from starting the process to its first picture on the screen
// (the window opens centred, so its middle is the screen's).
double TimeToFirstPicture(Display* d, uint64_t launched, int screenW, int screenH) {
  const Rgb red{170, 0, 0};  // palette index 4 of the default palette
  while (Now() - launched < 5000000000ull) {
    if (PixelAt(d, DefaultRootWindow(d), screenW / 2, screenH / 2) == red) {
      return (Now() - launched) / 1e6;
    }
  }
  return -1;
}

void MeasureStartUp(const char* self, int screenW, int screenH) {
  XvfbSession server;
  if (!server.Start(screenW, screenH)) return;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  std::vector<double> toPicture, toPresent;
  for (int run = 0; run < 15; ++run) {
    const uint64_t launched = Now();
    const Child c = Launch(self, "--child-start");
    toPicture.push_back(TimeToFirstPicture(d, launched, screenW, screenH));
    toPresent.push_back(std::atof(ChildLines(c.lines).Next("started").c_str()));
    End(c);
    close(c.lines);
    SleepMs(100);
  }
  std::printf(
      "start to first picture, %dx window (%d runs): median %.1f ms from process start "
      "(read back from the server; fastest %.1f), %.1f ms from main() to the first "
      "present\n",
      screenW >= 1440 ? 2 : 1, static_cast<int>(toPicture.size()), Median(toPicture),
      *std::min_element(toPicture.begin(), toPicture.end()), Median(toPresent));
  XCloseDisplay(d);
}

int RunParent(const char* self, double idleSeconds) {
  if (!XvfbSession::Installed()) {
    std::printf("Xvfb is not installed\n");
    return 1;
  }
  MeasureStartUp(self, 800, 600);
  MeasureStartUp(self, kXScreenWidth, kXScreenHeight);

  XvfbSession server;
  if (!server.Start(kXScreenWidth, kXScreenHeight)) {
    std::printf("Xvfb did not start\n");
    return 1;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 1;
  const Child c = Launch(self, "--child");
  ChildLines child(c.lines);
  child.Next("started");
  const Window window = std::strtoul(child.Next("window").c_str(), nullptr, 10);
  const std::string size = child.Next("size");
  std::printf("SDL backend under Xvfb %dx%d, window %s\n", kXScreenWidth, kXScreenHeight,
              size.c_str());
  const ProcessReading afterStart = Read(c.pid);
  std::printf("after start: resident %.1f MB, %d thread(s)\n", afterStart.rssKb / 1024.0,
              afterStart.threads);
  for (int i = 0; i < 4; ++i) {
    std::istringstream p(child.Next("present"));
    int scale = 0, lines200 = 0;
    double median = 0, p90 = 0, cell = 0, compose = 0;
    p >> scale >> lines200 >> median >> p90 >> cell >> compose;
    std::printf(
        "present at %dx, 640x%d mode: whole frame changed median %.3f ms (90%% %.3f ms), "
        "one cell changed %.3f ms; composing the frame %.3f ms more\n",
        scale, lines200, median, p90, cell, compose);
  }
  child.Next("loop");
  SleepMs(1000);
  const ProcessReading idleStart = Read(c.pid);
  const uint64_t t0 = Now();
  SleepMs(idleSeconds * 1000);
  const ProcessReading idleEnd = Read(c.pid);
  const double wall = (Now() - t0) / 1e9;
  std::printf("idle poll loop: %.3f%% of a core over %.1f s (%.1f ms of processor time)\n",
              100.0 * (idleEnd.cpuSeconds - idleStart.cpuSeconds) / wall, wall,
              1000.0 * (idleEnd.cpuSeconds - idleStart.cpuSeconds));
  MeasureClicks(d, window);
  const ProcessReading end = Read(c.pid);
  std::printf("resident memory: %.1f MB now, %.1f MB at most, %d thread(s)\n", end.rssKb / 1024.0,
              end.peakKb / 1024.0, end.threads);
  std::printf("SIGTERM: child ended with exit code %d\n", End(c));
  XCloseDisplay(d);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild(false);
  if (argc > 1 && std::strcmp(argv[1], "--child-start") == 0) return RunChild(true);
  const bool brief = argc > 1 && std::strcmp(argv[1], "--brief") == 0;
  return RunParent("/proc/self/exe", brief ? kBriefIdleSeconds : kIdleSeconds);
}
