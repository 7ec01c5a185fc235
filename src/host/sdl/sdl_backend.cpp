#include "host/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/os/os_clock.h"
#include "host/os/os_terminal.h"
#include "host/sdl/desktop_video.h"
#include "host/sdl/host_services.h"
#include "host/sdl/sdl_input.h"
#include "host/sdl/session_end.h"
#include "pc/cp437.h"
#include "pc/power_switch.h"

namespace platform {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;
constexpr int kSmallestWindowWidth = 160;
constexpr int kSmallestWindowHeight = 120;
constexpr uint64_t kPumpIntervalNanos = 250000;  // 0.25 ms
// Whether the scaler can write the surface's pixels directly.
bool IsRgb32(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
         f->Rshift % 8 == 0 && f->Gshift % 8 == 0 && f->Bshift % 8 == 0;
}

// The desktop icon's picture (with its transparent background), so that the
// window shows what the launcher does.
constexpr int kWindowIconSide = 64;
constexpr uint32_t kWindowIcon[] = {
#include "window_icon.inc"
};
static_assert(sizeof kWindowIcon == kWindowIconSide * kWindowIconSide * sizeof(uint32_t));

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(kWindowIcon), kWindowIconSide, kWindowIconSide, 32, kWindowIconSide * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

int WindowScaleForDesktop() {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 1;
  return DefaultWindowScale(desktop.w, desktop.h);
}

}  // namespace

SdlBackend::SdlBackend() {
  InstallPowerSwitch();
  // SDL's own handlers would turn SIGINT and SIGTERM into a quit event that
  // waits for the next poll; the power switch ends the program at once.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The plain framebuffer: no OpenGL context, its threads or its memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL drops a press read within 10 ms of the window taking the focus, which
  // lost the click that brings the window to the front; every click counts.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

SdlBackend::~SdlBackend() {
  ShutDown();
}

void SdlBackend::ShutDown() {
  CloseScreen();
  beep_.Close();
  if (video_ == VideoStart::kReady) SDL_Quit();
  video_ = VideoStart::kNotTried;
}

bool SdlBackend::CanOpenDisplay() {
  if (video_ == VideoStart::kNotTried) {
    video_ = StartDesktopVideo() ? VideoStart::kReady : VideoStart::kFailed;
  }
  return video_ == VideoStart::kReady;
}

void SdlBackend::OpenScreen(const char* title) {
  if (!CanOpenDisplay()) return;
  const std::string utf8Title = Cp437ToUtf8(title ? title : "");
  if (window_) {
    SDL_SetWindowTitle(window_, utf8Title.c_str());
    return;
  }
  const int scale = WindowScaleForDesktop();
  window_ =
      SDL_CreateWindow(utf8Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kPictureUnitsWide * scale, kPictureUnitsHigh * scale, SDL_WINDOW_RESIZABLE);
  if (!window_) return;
  EndWithTheSession(window_);
  SDL_SetWindowMinimumSize(window_, kSmallestWindowWidth, kSmallestWindowHeight);
  SetWindowIcon(window_);
  SDL_GetWindowSize(window_, &view_.width, &view_.height);
  // The first frame is mostly black (the title starts on a black screen):
  // on a black window only the rest of it is sent.
  if (x11_.Attach(window_)) {
    x11_.PaintBackgroundBlack();
    blackWindow_ = true;
  }
  cursorShown_ = true;
  SetCursorShown(false);
  SDL_StartTextInput();
  // Nothing is drawn until the first frame: filling a new window surface
  // costs as much as the first present, which follows at once.
}

void SdlBackend::CloseScreen() {
  if (!window_) return;
  SDL_StopTextInput();
  SetCursorShown(true);
  SDL_DestroyWindow(window_);
  x11_.Detach();
  window_ = nullptr;
  view_ = WindowView{};
  ForgetFrame(shown_);
  drawnWidth_ = drawnHeight_ = 0;
  blackWindow_ = false;
  if (convert_) SDL_FreeSurface(convert_);
  convert_ = nullptr;
}

bool SdlBackend::DrawInto(SDL_Surface* surface, int firstRow, int lastRow, SurfaceRows& drawn) {
  const SDL_PixelFormat* f = surface->format;
  PixelLayout layout;
  layout.redShift = f->Rshift;
  layout.greenShift = f->Gshift;
  layout.blueShift = f->Bshift;
  layout.fixedBits = f->Amask;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  Surface32 target;
  target.pixels = static_cast<uint32_t*>(surface->pixels);
  VisibleSize(surface, target.width, target.height);
  target.pitchPixels = surface->pitch / 4;
  const PictureRect picture = PictureRectIn(target.width, target.height);
  const uint8_t* rgb = shown_.rgb.empty() ? nullptr : shown_.rgb.data();
  if (firstRow < 0) {
    scaler_.Draw(rgb, shown_.width, shown_.height, target, picture, layout);
    drawn = SurfaceRows{0, target.height};
  } else {
    drawn = scaler_.DrawRows(rgb, shown_.width, shown_.height, target, picture, layout, firstRow,
                             lastRow);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return true;
}

// The part of the window surface that shows: all of it, unless the window is
// smaller than SDL believes (a fullscreen request nobody granted).
void SdlBackend::VisibleSize(const SDL_Surface* surface, int& width, int& height) const {
  width = surface->w;
  height = surface->h;
  if (view_.width > 0 && view_.height > 0) {
    width = std::min(width, view_.width);
    height = std::min(height, view_.height);
  }
}

void SdlBackend::FitViewToWindow() {
  int width = 0;
  int height = 0;
  if (!x11_.WindowSize(width, height)) return;
  view_.width = width;
  view_.height = height;
}

// The first frame on the black window: only its runs of rows that are not
// black are drawn and sent. False when that cannot be done.
bool SdlBackend::ShowNonBlackRows(SDL_Surface* surface) {
  if (!IsRgb32(surface->format)) return false;
  int width = 0;
  int height = 0;
  VisibleSize(surface, width, height);
  const PictureRect picture = PictureRectIn(width, height);
  const size_t rowBytes = static_cast<size_t>(shown_.width) * 3;
  auto black = [&](int y) {
    const uint8_t* row = shown_.rgb.data() + y * rowBytes;
    return std::all_of(row, row + rowBytes, [](uint8_t b) { return b == 0; });
  };
  std::vector<SDL_Rect> bands;
  for (int y = 0; y < shown_.height;) {
    if (black(y)) {
      ++y;
      continue;
    }
    const int first = y;
    while (y < shown_.height && !black(y)) ++y;
    SurfaceRows drawn;
    if (!DrawInto(surface, first, y - 1, drawn)) return false;
    if (drawn.count > 0)
      bands.push_back(SDL_Rect{picture.x, drawn.first, picture.width, drawn.count});
  }
  drawnWidth_ = width;
  drawnHeight_ = height;
  if (!bands.empty())
    SDL_UpdateWindowSurfaceRects(window_, bands.data(), static_cast<int>(bands.size()));
  return true;
}

void SdlBackend::ShowLastFrame() {
  if (!window_ || shown_.rgb.empty()) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const bool firstOnBlack = blackWindow_;
  blackWindow_ = false;
  if (firstOnBlack && ShowNonBlackRows(surface)) return;
  SurfaceRows drawn;
  if (IsRgb32(surface->format)) {
    if (!DrawInto(surface, -1, -1, drawn)) return;
  } else {
    if (convert_ && (convert_->w != surface->w || convert_->h != surface->h)) {
      SDL_FreeSurface(convert_);
      convert_ = nullptr;
    }
    if (!convert_) {
      convert_ =
          SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
    }
    if (!convert_ || !DrawInto(convert_, -1, -1, drawn)) return;
    SDL_BlitSurface(convert_, nullptr, surface, nullptr);
  }
  VisibleSize(surface, drawnWidth_, drawnHeight_);
  SDL_UpdateWindowSurface(window_);
}

void SdlBackend::ShowRows(int firstRow, int lastRow) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // A surface SDL made anew (the window changed size) holds nothing yet.
  int width = 0;
  int height = 0;
  if (surface) VisibleSize(surface, width, height);
  if (!surface || !IsRgb32(surface->format) || width != drawnWidth_ || height != drawnHeight_) {
    ShowLastFrame();
    return;
  }
  SurfaceRows drawn;
  if (!DrawInto(surface, firstRow, lastRow, drawn) || drawn.count == 0) return;
  // The bars beside the picture never change; only the picture's columns go.
  const PictureRect picture = PictureRectIn(width, height);
  const SDL_Rect band{picture.x, drawn.first, picture.width, drawn.count};
  SDL_UpdateWindowSurfaceRects(window_, &band, 1);
}

void SdlBackend::SetCursorShown(bool shown) {
  if (shown == cursorShown_) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  cursorShown_ = shown;
}

void SdlBackend::ApplyDrain(bool showAgain, int fullscreenToggles, int pointerOverPicture) {
  if (!window_) return;
  for (int i = 0; i < fullscreenToggles; ++i) {
    SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // The host's arrow stays off the picture, where the game draws its own.
  if (pointerOverPicture >= 0) SetCursorShown(pointerOverPicture == 0);
  // SDL reports the size it asked for; the window may have another.
  if (showAgain) {
    FitViewToWindow();
    ShowLastFrame();
  }
}

bool SdlBackend::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

uint32_t SdlBackend::WindowId() const {
  return window_ ? SDL_GetWindowID(window_) : 0;
}

uint64_t SdlBackend::NowNanos() {
  return os::MonotonicNanos();
}

bool SdlBackend::PollEvents(InputQueue& queue) {
  const uint64_t now = NowNanos();
  beep_.CloseWhenPlayed(now);
  if (video_ != VideoStart::kReady) return false;
  // The game polls in bursts of a few calls a few microseconds apart; asking
  // the display connection once per burst is enough and spares the system
  // calls that would make up most of an idle game's processor time.
  if (now - lastPump_ >= kPumpIntervalNanos) {
    PowerOffWhenWindowGone();
    SDL_PumpEvents();
    lastPump_ = now;
  }
  return TakeEvents(queue);
}

bool SdlBackend::TakeEvents(InputQueue& queue) {
  const DrainResult r = DrainSdlEvents(queue, view_);
  if (r.hidden) x11_.CheckWindow();
  PowerOffWhenWindowGone();
  ApplyDrain(r.showAgain, r.fullscreenToggles, r.pointerOverPicture);
  return r.taken > 0;
}

// A window another program took away, or a display connection that failed,
// ends the game like the close button; checked before SDL reads the
// connection again.
void SdlBackend::PowerOffWhenWindowGone() {
  if (x11_.WindowGone()) PowerOff();
}

bool SdlBackend::WaitEvents(InputQueue& queue, uint64_t deadlineNanos) {
  // A beep's device closes once it has played, even in a wait for input alone.
  if (const uint64_t closeAt = beep_.CloseDueAt()) deadlineNanos = std::min(deadlineNanos, closeAt);
  // SDL blocks on the display connection only while a window is shown;
  // without one its wait would poll, so sleep instead (input cannot come).
  if (video_ != VideoStart::kReady || !window_) {
    SleepUntil(std::min(deadlineNanos, NowNanos() + kNanosPerSecond / 4));
    return PollEvents(queue);
  }
  const uint64_t now = NowNanos();
  // -1: no time limit, for both poll() and SDL.
  const int ms =
      deadlineNanos == kNoDeadline ? -1
      : now < deadlineNanos
          ? static_cast<int>(std::min<uint64_t>((deadlineNanos - now + 999999) / 1000000, INT_MAX))
          : 0;
  PowerOffWhenWindowGone();
  if (x11_.Attached()) {
    const bool queued =
        SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    if (!queued) x11_.WaitForInput(ms);
    // Pumped even when the wait timed out: an input method's text comes
    // over its own connection, not the display's.
    SDL_PumpEvents();
  } else {
    // Pumps the display connection itself before and after it waits.
    SDL_WaitEventTimeout(nullptr, ms);
  }
  lastPump_ = NowNanos();
  beep_.CloseWhenPlayed(lastPump_);
  return TakeEvents(queue);
}

void SdlBackend::SleepUntil(uint64_t deadlineNanos) {
  os::SleepUntilMonotonic(deadlineNanos);
}

void SdlBackend::WriteStdout(const char* utf8, size_t size) {
  HostWriteStdout(utf8, size);
}

bool SdlBackend::StdoutIsTerminal() {
  return os::StandardOutputIsTerminal();
}

void SdlBackend::Exit(int code) {
  std::fflush(nullptr);
  ShutDown();
  std::exit(code);
}

bool SdlBackend::InstalledPicturesFolder(char* path, size_t size) {
  return HostInstalledPicturesFolder(path, size);
}

bool SdlBackend::PlayerFilesFolder(char* path, size_t size) {
  return HostPlayerFilesFolder(path, size);
}

}  // namespace platform
