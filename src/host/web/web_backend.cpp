#include "host/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "host/web/web_keys.h"
#include "host/web/web_protocol.h"
#include "pc/cp437.h"

// The page's half of the backend (web_library.js).
extern "C" {
void web_set_title(const char* utf8);
// Puts columns firstColumn.. (columnCount across) of rows firstRow.. of the
// width x height canvas on the page; frameHeight: the rows of the frame the
// canvas shows (200 or 480).
void web_show(const uint32_t* pixels, int width, int height, int firstRow, int rowCount,
              int firstColumn, int columnCount, int frameHeight);
int web_take_event(int* fields);  // 0 when none waits
int web_has_event();
// Yields until an event arrives or, unless milliseconds is negative, the time
// has passed.
void web_wait(int milliseconds);
void web_write_stdout(const char* utf8, int size);
void web_beep();
void web_fatal_message(const char* utf8Title, const char* utf8Text);
void web_halt(int code);  // yields for good
}

namespace platform {
namespace {

constexpr uint64_t kNanosPerMilli = 1000000ull;
// The longest timer a page can set (a longer one would fire at once).
constexpr uint64_t kLongestTimerMillis = 0x7fffffff;
constexpr char kPicturesFolder[] = "/pictures/";
constexpr char kSavedFolder[] = "/saved/";

constexpr int kMostEntriesPerEvent = 2;  // a button brings a move and itself

// Whole milliseconds from now until the deadline, at most the longest timer.
int MillisUntil(uint64_t now, uint64_t deadlineNanos) {
  if (now >= deadlineNanos) return 0;
  const uint64_t millis = (deadlineNanos - now - 1) / kNanosPerMilli + 1;
  return static_cast<int>(std::min(millis, kLongestTimerMillis));
}

bool CopyFolder(const char* folder, char* path, size_t size) {
  const size_t length = std::strlen(folder);
  if (length + 1 > size) return false;
  std::memcpy(path, folder, length + 1);
  return true;
}

// A move right after another move replaces it, and a position the queue
// already has is no move (as in the desktop window).
void PushMove(InputQueue& q, WindowView& view, int x, int y) {
  QueuePointerMove(q, view, WindowToPicture(PictureRectIn(view.width, view.height), x, y));
}

void PushButton(InputQueue& q, WindowView& view, bool press, int button, int x, int y) {
  PushMove(q, view, x, y);
  InputEvent e;
  e.kind = press ? InputKind::kButtonDown : InputKind::kButtonUp;
  e.button = static_cast<uint8_t>(button);
  q.Push(e);
}

}  // namespace

void WebBackend::OpenScreen(const char* title) {
  web_set_title(Cp437ToUtf8(title ? title : "").c_str());
  screenOpen_ = true;
}

void WebBackend::CloseScreen() {
  screenOpen_ = false;
  ForgetFrame(shown_);
}

namespace {

PixelLayout CanvasLayout() {
  // ImageData holds red, green, blue, alpha bytes: on a little-endian heap a
  // pixel reads as 0xAABBGGRR.
  PixelLayout layout;
  layout.redShift = 0;
  layout.greenShift = 8;
  layout.blueShift = 16;
  layout.fixedBits = 0xFF000000u;
  return layout;
}

}  // namespace

void WebBackend::DrawAll() {
  if (shown_.rgb.empty() || view_.width <= 0 || view_.height <= 0) return;
  Surface32 target{canvas_.data(), view_.width, view_.height, view_.width};
  scaler_.Draw(shown_.rgb.data(), shown_.width, shown_.height, target,
               PictureRectIn(view_.width, view_.height), CanvasLayout());
  web_show(canvas_.data(), view_.width, view_.height, 0, view_.height, 0, view_.width,
           shown_.height);
}

void WebBackend::DrawRows(int firstRow, int lastRow, int firstColumn, int lastColumn) {
  if (view_.width <= 0 || view_.height <= 0 || shown_.width <= 0) return;
  Surface32 target{canvas_.data(), view_.width, view_.height, view_.width};
  const PictureRect picture = PictureRectIn(view_.width, view_.height);
  // The picture's columns that show frame columns first..last, with one more
  // on each side for the filter's blend of neighbours.
  int left = 0, right = picture.width - 1;
  if (firstColumn >= 0) {
    left = std::max(0, (firstColumn - 1) * picture.width / shown_.width);
    right = std::min(picture.width - 1, (lastColumn + 2) * picture.width / shown_.width);
  }
  const SurfaceRows drawn =
      scaler_.DrawRows(shown_.rgb.data(), shown_.width, shown_.height, target, picture,
                       CanvasLayout(), firstRow, lastRow, left, right);
  if (drawn.count > 0) {
    web_show(canvas_.data(), view_.width, view_.height, drawn.first, drawn.count, picture.x + left,
             right - left + 1, shown_.height);
  }
}

void WebBackend::Resize(int width, int height) {
  if (width == view_.width && height == view_.height) return;
  view_.width = std::max(width, 0);
  view_.height = std::max(height, 0);
  canvas_.assign(static_cast<size_t>(view_.width) * view_.height, 0);
  DrawAll();
}

uint64_t WebBackend::NowNanos() {
  return static_cast<uint64_t>(emscripten_get_now() * static_cast<double>(kNanosPerMilli));
}

bool WebBackend::TakeEvents(InputQueue& queue) {
  bool any = false;
  int f[4] = {};
  // An event is taken only when the queue has room for all it brings; the
  // rest waits in the page's queue.
  while (kInputQueueCapacity - queue.count >= kMostEntriesPerEvent) {
    const int kind = web_take_event(f);
    if (kind == 0) break;
    any = true;
    switch (kind) {
      case kWebEventMove:
        PushMove(queue, view_, f[0], f[1]);
        break;
      case kWebEventPress:
      case kWebEventRelease:
        PushButton(queue, view_, kind == kWebEventPress, f[0], f[1], f[2]);
        break;
      case kWebEventKey:
        PushWebKey(queue, f[0], f[1], static_cast<char32_t>(f[2]));
        break;
      case kWebEventResize:
        Resize(f[0], f[1]);
        break;
      default:
        break;
    }
  }
  return any;
}

bool WebBackend::PollEvents(InputQueue& queue) {
  return TakeEvents(queue);
}

bool WebBackend::WaitEvents(InputQueue& queue, uint64_t deadlineNanos) {
  if (!web_has_event()) {
    // With no deadline the page sets no timer: only an event wakes the game.
    if (deadlineNanos == kNoDeadline) {
      web_wait(-1);
    } else {
      const uint64_t now = NowNanos();
      if (now < deadlineNanos) web_wait(MillisUntil(now, deadlineNanos));
    }
  }
  return TakeEvents(queue);
}

void WebBackend::SleepUntil(uint64_t deadlineNanos) {
  // Even a sleep that is due at once lets the page take its events.
  emscripten_sleep(MillisUntil(NowNanos(), deadlineNanos));
}

void WebBackend::WriteStdout(const char* utf8, size_t size) {
  web_write_stdout(utf8, static_cast<int>(size));
}

void WebBackend::Beep() {
  web_beep();
}

bool WebBackend::InstalledPicturesFolder(char* path, size_t size) {
  return CopyFolder(kPicturesFolder, path, size);
}

bool WebBackend::PlayerFilesFolder(char* path, size_t size) {
  return CopyFolder(kSavedFolder, path, size);
}

bool WebBackend::ShowFatalMessage(const char* utf8Title, const char* utf8Text) {
  web_fatal_message(utf8Title ? utf8Title : "", utf8Text ? utf8Text : "");
  return true;
}

void WebBackend::Exit(int code) {
  CloseScreen();
  for (;;) web_halt(code);
}

}  // namespace platform
