// One measured run of a real game executable in the X server that DISPLAY
// names (measure_game.sh starts it with a black root window). Prints one
// "name value" line per figure:
// - first_picture_ms: from fork and exec to the first non-black pixels that
//   the server holds where the window opens (the middle of the screen);
// - rss_menu_kb, rss_game_kb: VmRSS waiting on the menu and during a game;
// - cpu_menu_pct, cpu_game_pct: utime + stime over 10 s waiting on the menu
//   and during a game with its clock running (ticks of /proc/PID/stat), and
//   *_ns_pct the same from the scheduler's nanosecond count of every thread;
// - wakeups_menu_per_s, wakeups_game_per_s: the main thread's voluntary
//   context switches (each an ended wait) a second over the same stretches;
// - click_ms: for each click, from the press entering the server to changed
//   pixels of that cell read back, over a few games; click_at_ms_into_second
//   the same delay beside the moment of the press within its second.
//
//   game_bench EXECUTABLE WORKDIR [SEED [IDLE_SECONDS]]   (idle stretches of 10 s unless given)
#include <dirent.h>
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Last: Xlib's macros (None, CurrentTime) would clash with the above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

constexpr int kWindowWidth = 640;  // the window at 1x
constexpr int kWindowHeight = 480;
// The level J board on the playing screen, in window pixels.
constexpr int kBoardLeft = 240;
constexpr int kBoardTop = 171;
constexpr int kCells = 10;
constexpr int kCell = 16;
constexpr int kMines = 10;
// Off the board and the status bar: where the pointer waits between clicks.
constexpr int kParkX = 600;
constexpr int kParkY = 20;
constexpr int kWantedClicks = 30;
// A game with this few covered cells is left, so that no click wins it (a
// win asks for the player's name).
constexpr int kLeaveAtCovered = kMines + 20;
constexpr double kIdleSeconds = 10.0;  // each idle stretch, unless given

uint64_t Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

double MsSince(uint64_t start) {
  return static_cast<double>(Now() - start) / 1e6;
}

void SleepMs(double ms) {
  const uint64_t ns = static_cast<uint64_t>(ms * 1e6);
  timespec ts{static_cast<time_t>(ns / 1000000000ull), static_cast<long>(ns % 1000000000ull)};
  nanosleep(&ts, nullptr);
}

void Figure(const char* name, double value) {
  std::printf("%s %.3f\n", name, value);
  std::fflush(stdout);
}

// With GAME_BENCH_SHOTS set to a folder, each note also keeps a picture of
// the screen there (xwd's format), to see what the game showed.
void Note(const std::string& text) {
  std::fprintf(stderr, "game_bench: %.6f %s\n", static_cast<double>(Now()) / 1e9, text.c_str());
  static int shots = 0;
  if (const char* folder = std::getenv("GAME_BENCH_SHOTS")) {
    const std::string command =
        "xwd -root -silent > " + std::string(folder) + "/note" + std::to_string(++shots) + ".xwd";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "game_bench: no xwd\n");
  }
}

// ---- the X server ----------------------------------------------------------

using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);

struct Server {
  Display* display = nullptr;
  FakeButton button = nullptr;
  FakeKey key = nullptr;
  FakeMotion motion = nullptr;
  Window window = 0;  // the game's, once found
  int windowX = 0;    // its place on the root window
  int windowY = 0;
};

bool Connect(Server& s) {
  s.display = XOpenDisplay(nullptr);
  if (!s.display) return false;
  // The XTest extension's client library, without its development headers.
  void* library = dlopen("libXtst.so.6", RTLD_NOW);
  if (!library) return false;
  s.button = reinterpret_cast<FakeButton>(dlsym(library, "XTestFakeButtonEvent"));
  s.key = reinterpret_cast<FakeKey>(dlsym(library, "XTestFakeKeyEvent"));
  s.motion = reinterpret_cast<FakeMotion>(dlsym(library, "XTestFakeMotionEvent"));
  return s.button && s.key && s.motion;
}

// A rectangle of the server's pixels as 0xRRGGBB.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;
  bool operator==(const Pixels&) const = default;
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y * width + x)]; }
};

Pixels Grab(Display* d, Drawable from, int x, int y, int width, int height) {
  Pixels p;
  XImage* image = XGetImage(d, from, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return p;
  p.width = width;
  p.height = height;
  p.rgb.resize(static_cast<size_t>(width * height));
  const bool direct = image->bits_per_pixel == 32;
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const uint32_t*>(image->data + row * image->bytes_per_line);
    for (int col = 0; col < width; ++col) {
      const unsigned long v = direct ? line[col] : XGetPixel(image, col, row);
      p.rgb[static_cast<size_t>(row * width + col)] = static_cast<uint32_t>(v & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return p;
}

Pixels GrabWindow(const Server& s, int x, int y, int width, int height) {
  return Grab(s.display, s.window, x, y, width, height);
}

bool AnyLit(const Pixels& p) {
  return std::any_of(p.rgb.begin(), p.rgb.end(), [](uint32_t v) { return v != 0; });
}

// The game's window: the one shown top-level window of 640 x 480.
bool FindWindow(Server& s) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(s.display, DefaultRootWindow(s.display), &root, &parent, &children, &count)) {
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(s.display, children[i], &a)) continue;
    if (a.map_state == IsViewable && a.width == kWindowWidth && a.height == kWindowHeight) {
      s.window = children[i];
      s.windowX = a.x;
      s.windowY = a.y;
    }
  }
  if (children) XFree(children);
  return s.window != 0;
}

void MoveTo(const Server& s, int x, int y) {
  s.motion(s.display, DefaultScreen(s.display), s.windowX + x, s.windowY + y, 0);
  XFlush(s.display);
}

void TapKey(const Server& s, KeySym sym) {
  const unsigned code = XKeysymToKeycode(s.display, sym);
  s.key(s.display, code, True, 0);
  s.key(s.display, code, False, 0);
  XFlush(s.display);
}

void Click(const Server& s, int x, int y) {
  MoveTo(s, x, y);
  SleepMs(30);
  s.button(s.display, 1, True, 0);
  XFlush(s.display);
  SleepMs(15);
  s.button(s.display, 1, False, 0);
  XFlush(s.display);
}

// Waits until the window's pixels have stayed the same for `quietMs`.
bool WaitStill(const Server& s, double quietMs, double timeoutMs) {
  const uint64_t start = Now();
  Pixels last = GrabWindow(s, 0, 0, kWindowWidth, kWindowHeight);
  uint64_t since = Now();
  while (MsSince(start) < timeoutMs) {
    SleepMs(10);
    Pixels now = GrabWindow(s, 0, 0, kWindowWidth, kWindowHeight);
    if (!(now == last)) {
      last = std::move(now);
      since = Now();
    } else if (MsSince(since) >= quietMs) {
      return true;
    }
  }
  return false;
}

// ---- the game process ------------------------------------------------------

pid_t Launch(const char* executable, const char* workDir) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(workDir) != 0) _exit(126);
    execl(executable, executable, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

struct Reading {
  long ticks = 0;        // utime + stime
  uint64_t onCpuNs = 0;  // every thread's time on a processor
  long rssKb = 0;
  long wakeups = 0;  // the main thread's voluntary context switches
};

Reading Read(pid_t pid) {
  Reading r;
  const std::string dir = "/proc/" + std::to_string(pid);
  std::ifstream stat(dir + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t close = line.rfind(')');
  if (close != std::string::npos) {
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // After the name: state is field 3, utime 14 and stime 15.
    for (int n = 3; n <= 15 && fields >> field; ++n) {
      if (n == 14 || n == 15) r.ticks += std::atol(field.c_str());
    }
  }
  if (DIR* tasks = opendir((dir + "/task").c_str())) {
    while (dirent* e = readdir(tasks)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream sched(dir + "/task/" + e->d_name + "/schedstat");
      uint64_t ns = 0;
      if (sched >> ns) r.onCpuNs += ns;
    }
    closedir(tasks);
  }
  std::ifstream status(dir + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") status >> r.rssKb;
    if (key == "voluntary_ctxt_switches:") status >> r.wakeups;
  }
  return r;
}

// Processor use over an idle stretch, as a share of one core.
void MeasureIdle(pid_t pid, const char* name, double idleSeconds) {
  const Reading before = Read(pid);
  const uint64_t start = Now();
  SleepMs(idleSeconds * 1000);
  const Reading after = Read(pid);
  const double wall = static_cast<double>(Now() - start) / 1e9;
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  Figure((std::string("cpu_") + name + "_pct").c_str(),
         100.0 * static_cast<double>(after.ticks - before.ticks) / tick / wall);
  Figure((std::string("cpu_") + name + "_ns_pct").c_str(),
         100.0 * static_cast<double>(after.onCpuNs - before.onCpuNs) / 1e9 / wall);
  Figure((std::string("wakeups_") + name + "_per_s").c_str(),
         static_cast<double>(after.wakeups - before.wakeups) / wall);
}

// ---- the board ---------------------------------------------------------------

int CellX(int column) {
  return kBoardLeft + kCell * column;
}
int CellY(int row) {
  return kBoardTop + kCell * row;
}

Pixels GrabBoard(const Server& s) {
  return GrabWindow(s, kBoardLeft, kBoardTop, kCells * kCell, kCells * kCell);
}

// The top-left quarter of a cell: the raised edge of a covered cell, and
// never under the pointer when it points at the cell's middle.
Pixels Quarter(const Pixels& board, int column, int row) {
  Pixels q;
  q.width = q.height = kCell / 2 - 1;
  for (int y = 0; y < q.height; ++y) {
    for (int x = 0; x < q.width; ++x)
      q.rgb.push_back(board.At(kCell * column + x, kCell * row + y));
  }
  return q;
}

// A shown mine: a black ball, about 80 of the cell's 256 pixels (a flag or
// a number holds few black pixels or none).
bool ShowsMine(const Pixels& board, int column, int row) {
  int black = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) black += board.At(kCell * column + x, kCell * row + y) == 0;
  }
  return black >= 40;
}

struct BoardView {
  std::vector<int> covered;  // column * kCells + row
  int minesShown = 0;
};

BoardView Look(const Server& s, const Pixels& coveredLook) {
  MoveTo(s, kParkX, kParkY);
  WaitStill(s, 40, 1000);
  const Pixels board = GrabBoard(s);
  BoardView v;
  for (int c = 0; c < kCells; ++c) {
    for (int r = 0; r < kCells; ++r) {
      if (Quarter(board, c, r) == coveredLook) v.covered.push_back(c * kCells + r);
      if (ShowsMine(board, c, r)) ++v.minesShown;
    }
  }
  return v;
}

// Until a new game's board is up, every cell covered.
bool WaitForFreshBoard(const Server& s, const Pixels& coveredLook, double timeoutMs) {
  const uint64_t start = Now();
  while (MsSince(start) < timeoutMs) {
    if (Look(s, coveredLook).covered.size() == kCells * kCells) return true;
    SleepMs(50);
  }
  return false;
}

// Answers yes until a new game is up: to play again after a loss or a win
// (after the name, if asked), or to leave a game. A key that came before the
// question was asked is dropped, hence the repeats.
bool AnswerForNewGame(const Server& s, const Pixels& coveredLook) {
  for (int i = 0; i < 10; ++i) {
    TapKey(s, XK_Return);
    if (WaitForFreshBoard(s, coveredLook, 700)) return true;
  }
  return false;
}

// Presses the cell's middle and times the press to the first change of the
// cell's pixels; releases it then. Returns -1 when nothing changed.
// With GAME_BENCH_PRESS_AFTER_SECOND_MS set, each press waits for that many
// milliseconds past the next change of second of the time of day: just
// after the clock has been drawn and shown.
void PressAfterASecond() {
  const char* after = std::getenv("GAME_BENCH_PRESS_AFTER_SECOND_MS");
  if (!after) return;
  timespec wall{};
  clock_gettime(CLOCK_REALTIME, &wall);
  const double intoSecond = static_cast<double>(wall.tv_nsec) / 1e6;
  SleepMs(1000.0 - intoSecond + std::atof(after));
}

double TimeOneClick(const Server& s, int column, int row) {
  const int x = CellX(column);
  const int y = CellY(row);
  MoveTo(s, x + kCell / 2, y + kCell / 2);
  WaitStill(s, 40, 1000);  // the game's own pointer drawn over the cell
  const Pixels before = GrabWindow(s, x, y, kCell, kCell);
  PressAfterASecond();
  s.button(s.display, 1, True, 0);
  XFlush(s.display);
  const uint64_t pressed = Now();
  timespec wall{};
  clock_gettime(CLOCK_REALTIME, &wall);
  double delay = -1;
  while (MsSince(pressed) < 500) {
    if (!(GrabWindow(s, x, y, kCell, kCell) == before)) {
      delay = MsSince(pressed);
      break;
    }
  }
  // How far into its second of the time of day the press came, beside the
  // delay: a slow click just after a change of second is the clock's doing.
  std::printf("click_at_ms_into_second %.3f %.3f\n", static_cast<double>(wall.tv_nsec) / 1e6,
              delay);
  SleepMs(20);
  s.button(s.display, 1, False, 0);
  XFlush(s.display);
  WaitStill(s, 60, 2000);
  return delay;
}

// Clicks covered cells in random order over as many games as it takes, each
// game ended by its loss or, short of a win, left through the status bar.
std::vector<double> MeasureClicks(const Server& s, const Pixels& coveredLook, unsigned seed,
                                  int& games) {
  std::mt19937 random(seed);
  std::vector<double> delays;
  int attempts = 0;
  games = 1;
  while (static_cast<int>(delays.size()) < kWantedClicks && attempts++ < 4 * kWantedClicks) {
    const BoardView v = Look(s, coveredLook);
    if (v.covered.empty()) {
      Note("a click won the game");
      for (KeySym letter : {XK_p, XK_e, XK_r, XK_f}) TapKey(s, letter);  // a name, if asked
    }
    // Lost, won, or few cells left: a new game.
    if (v.minesShown >= 2 || static_cast<int>(v.covered.size()) <= kLeaveAtCovered) {
      if (v.minesShown < 2 && !v.covered.empty()) {
        Click(s, kBoardLeft + 80, kBoardTop - 8);  // the status bar offers to leave
        WaitStill(s, 60, 2000);
      }
      ++games;
      if (!AnswerForNewGame(s, coveredLook)) {
        Note("no new game came up");
        break;
      }
      continue;
    }
    const int cell = v.covered[random() % v.covered.size()];
    const double delay = TimeOneClick(s, cell / kCells, cell % kCells);
    if (delay < 0) {
      Note("a click changed nothing within 500 ms");
    } else {
      delays.push_back(delay);
    }
  }
  return delays;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Run(const char* executable, const char* workDir, unsigned seed, double idleSeconds) {
  Server s;
  if (!Connect(s)) {
    Note("no X server in DISPLAY, or no libXtst.so.6");
    return 1;
  }
  Display* d = s.display;
  const int screenW = DisplayWidth(d, DefaultScreen(d));
  const int screenH = DisplayHeight(d, DefaultScreen(d));
  const int middleX = (screenW - kWindowWidth) / 2;
  const int middleY = (screenH - kWindowHeight) / 2;
  // Under a nested compositor (GAME_BENCH_NESTED set) the game draws into
  // the compositor's window, whose background is never black: no start-up
  // figure then, only the window.
  const bool nested = std::getenv("GAME_BENCH_NESTED") != nullptr;
  if (!nested &&
      AnyLit(Grab(d, DefaultRootWindow(d), middleX, middleY, kWindowWidth, kWindowHeight))) {
    Note("the screen is not black before the start (start Xvfb with -br)");
    return 1;
  }

  const uint64_t launched = Now();
  const pid_t pid = Launch(executable, workDir);
  double firstPicture = nested ? 0 : -1;
  while (!nested && MsSince(launched) < 5000) {
    if (AnyLit(Grab(d, DefaultRootWindow(d), middleX, middleY, kWindowWidth, kWindowHeight))) {
      firstPicture = MsSince(launched);
      break;
    }
    SleepMs(0.2);
  }
  if (!nested) Figure("first_picture_ms", firstPicture);
  int status = 0;
  const auto end = [&](int code) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    return code;
  };
  if (firstPicture < 0 || !FindWindow(s)) {
    Note("no window");
    return end(1);
  }

  // A key skips the title's sliding letters; the menu follows its scroll.
  MoveTo(s, kParkX, kParkY);
  SleepMs(50);
  TapKey(s, XK_z);  // no menu key in any edition
  if (!WaitStill(s, 500, 10000)) {
    Note("the menu never settled");
    return end(1);
  }
  Figure("rss_menu_kb", static_cast<double>(Read(pid).rssKb));
  MeasureIdle(pid, "menu", idleSeconds);

  TapKey(s, XK_Return);  // the menu's play line in every edition
  SleepMs(200);
  if (!WaitStill(s, 300, 5000)) {
    Note("the playing screen never settled");
    return end(1);
  }
  MoveTo(s, kParkX, kParkY);
  WaitStill(s, 40, 1000);
  const Pixels coveredLook = Quarter(GrabBoard(s), 0, 0);
  if (Look(s, coveredLook).covered.size() != kCells * kCells) {
    Note("no level J board at the expected place");
    return end(1);
  }
  // The first click starts the clock; the game then waits for the next.
  std::vector<double> delays;
  const double first = TimeOneClick(s, 4, 5);
  if (first >= 0) delays.push_back(first);
  MoveTo(s, kParkX, kParkY);
  SleepMs(1000);
  Figure("rss_game_kb", static_cast<double>(Read(pid).rssKb));
  MeasureIdle(pid, "game", idleSeconds);

  int games = 0;
  const std::vector<double> more = MeasureClicks(s, coveredLook, seed, games);
  delays.insert(delays.end(), more.begin(), more.end());
  for (double delay : delays) Figure("click_ms", delay);
  Figure("click_median_ms", Median(delays));
  Figure("clicks", static_cast<double>(delays.size()));
  Figure("games", games);
  Figure("rss_end_kb", static_cast<double>(Read(pid).rssKb));
  return end(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s EXECUTABLE WORKDIR [SEED [IDLE_SECONDS]]\n", argv[0]);
    return 2;
  }
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
  const double idleSeconds = argc > 4 ? std::strtod(argv[4], nullptr) : kIdleSeconds;
  return Run(argv[1], argv[2], seed, idleSeconds);
}
