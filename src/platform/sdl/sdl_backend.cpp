/*
 * Shows the composed picture in an SDL window by software drawing, and supplies the clocks,
 * waiting, input and output around it. Present() keeps a copy of the frame, and ShowLastFrame()
 * scales it onto the window surface, so a later event can redraw it without a new frame. Input
 * comes in through PollEvents(), which drains SDL's events into the queue and then applies what
 * they ask of the window. Video starts on the first CanOpenDisplay(), and ShutDown() undoes it
 * all.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp437.h"
#include "platform/power_switch.h"

namespace platform {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;
constexpr int kSmallestWindowWidth = 160;
constexpr int kSmallestWindowHeight = 120;

uint64_t ClockNanos(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * kNanosPerSecond + static_cast<uint64_t>(ts.tv_nsec);
}

// Whether the scaler can write the surface's pixels directly.
bool IsRgb32(const SDL_PixelFormat* f) {
  // No loss means a full eight bits per channel, and shifts divisible by 8 put each channel in a
  // byte of its own. A 16-bit surface fails the first test and takes the conversion path in
  // ShowLastFrame().
  return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
         f->Rshift % 8 == 0 && f->Gshift % 8 == 0 && f->Bshift % 8 == 0;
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
}

SdlBackend::~SdlBackend() { ShutDown(); }

// Reached from both Exit() and the destructor. The window goes before SDL itself, and the state
// returns to kNotTried, so a second call does not quit SDL again.
void SdlBackend::ShutDown() {
  CloseScreen();
  beep_.Close();
  if (video_ == VideoStart::kReady) SDL_Quit();
  video_ = VideoStart::kNotTried;
}

bool SdlBackend::CanOpenDisplay() {
  // The outcome is remembered: after a failed start, later calls return false without trying again
  // until ShutDown() resets the state.
  if (video_ == VideoStart::kNotTried) {
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? VideoStart::kReady : VideoStart::kFailed;
  }
  return video_ == VideoStart::kReady;
}

void SdlBackend::OpenScreen(const char* title) {
  if (!CanOpenDisplay()) return;
  const std::string utf8Title = Cp437ToUtf8(title ? title : "");
  // An open window is kept, with its size and picture; only the title changes.
  if (window_) {
    SDL_SetWindowTitle(window_, utf8Title.c_str());
    return;
  }
  const int scale = WindowScaleForDesktop();
  window_ = SDL_CreateWindow(utf8Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kPictureUnitsWide * scale, kPictureUnitsHigh * scale,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) return;
  SDL_SetWindowMinimumSize(window_, kSmallestWindowWidth, kSmallestWindowHeight);
  SDL_GetWindowSize(window_, &view_.width, &view_.height);
  // SetCursorShown() does nothing when the state already matches, so the flag is set to true first
  // to make the hiding reach SDL.
  cursorShown_ = true;
  SetCursorShown(false);
  SDL_StartTextInput();
  ShowLastFrame();
}

void SdlBackend::CloseScreen() {
  if (!window_) return;
  SDL_StopTextInput();
  SetCursorShown(true);
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  view_ = WindowView{};
  lastFrame_.clear();
  lastWidth_ = lastHeight_ = 0;
  if (convert_) SDL_FreeSurface(convert_);
  convert_ = nullptr;
}

void SdlBackend::Present(const ComposedFrame& frame) {
  if (!window_ || !frame.rgb || frame.width <= 0 || frame.height <= 0) return;
  // Three bytes a pixel: a 640 x 480 frame copies 921,600 bytes. The copy lets redraws happen
  // after the caller's buffer has changed.
  lastFrame_.assign(frame.rgb, frame.rgb + static_cast<size_t>(frame.width) * frame.height * 3);
  lastWidth_ = frame.width;
  lastHeight_ = frame.height;
  ShowLastFrame();
}

void SdlBackend::DrawInto(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  PixelLayout layout;
  layout.redShift = f->Rshift;
  layout.greenShift = f->Gshift;
  layout.blueShift = f->Bshift;
  layout.fixedBits = f->Amask;
  Surface32 target;
  target.pixels = static_cast<uint32_t*>(surface->pixels);
  target.width = surface->w;
  target.height = surface->h;
  // SDL gives the pitch in bytes and may pad rows, so the row step comes from it and not from the
  // width: 2,560 bytes are 640 pixels.
  target.pitchPixels = surface->pitch / 4;
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  scaler_.Draw(lastFrame_.empty() ? nullptr : lastFrame_.data(), lastWidth_, lastHeight_, target,
               PictureRectIn(surface->w, surface->h), layout);
  if (locked) SDL_UnlockSurface(surface);
}

void SdlBackend::ShowLastFrame() {
  if (!window_) return;
  // Asked for on every draw, because SDL invalidates the window surface when the window is
  // resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  if (IsRgb32(surface->format)) {
    DrawInto(surface);
  } else {
    // The conversion surface is reused from frame to frame and replaced only when the window
    // surface has another size.
    if (convert_ && (convert_->w != surface->w || convert_->h != surface->h)) {
      SDL_FreeSurface(convert_);
      convert_ = nullptr;
    }
    if (!convert_) {
      convert_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                SDL_PIXELFORMAT_XRGB8888);
    }
    if (!convert_) return;
    DrawInto(convert_);
    SDL_BlitSurface(convert_, nullptr, surface, nullptr);
  }
  SDL_UpdateWindowSurface(window_);
}

void SdlBackend::SetCursorShown(bool shown) {
  if (shown == cursorShown_) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  cursorShown_ = shown;
}

void SdlBackend::ApplyDrain(const DrainResult& result) {
  if (!window_) return;
  // Each toggle reads the window's current state, so two in one drain normally bring back the mode
  // it started in.
  for (int i = 0; i < result.fullscreenToggles; ++i) {
    SDL_SetWindowFullscreen(window_, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // The host's arrow stays off the picture, where the game draws its own.
  if (result.pointerOverPicture >= 0) SetCursorShown(result.pointerOverPicture == 0);
  if (result.showAgain) ShowLastFrame();
}

bool SdlBackend::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

uint32_t SdlBackend::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

uint64_t SdlBackend::NowNanos() { return ClockNanos(CLOCK_MONOTONIC); }

TimeOfDay SdlBackend::LocalTime() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  TimeOfDay t;
  t.hours = static_cast<uint8_t>(local.tm_hour);
  t.minutes = static_cast<uint8_t>(local.tm_min);
  t.seconds = static_cast<uint8_t>(std::min(local.tm_sec, 59));  // a leap second reads as 59
  t.hundredths = static_cast<uint8_t>(ts.tv_nsec / 10000000);
  return t;
}

void SdlBackend::PollEvents(InputQueue& queue) {
  // Comes before the video check, so the beep is looked after even when no display was opened.
  beep_.CloseWhenPlayed(NowNanos());
  if (video_ != VideoStart::kReady) return;
  SDL_PumpEvents();
  ApplyDrain(DrainSdlEvents(queue, view_));
}

void SdlBackend::WaitEvents(InputQueue& queue, uint64_t deadlineNanos) {
  // SDL blocks on the display connection only while a window is shown;
  // without one its wait would poll, so sleep instead.
  if (video_ != VideoStart::kReady || !window_) {
    SleepUntil(deadlineNanos);
    PollEvents(queue);
    return;
  }
  const uint64_t now = NowNanos();
  if (now < deadlineNanos) {
    // Rounds up to whole milliseconds, so the wait does not end early by truncation: 1,500,000 ns
    // left gives 2 ms, and 400,000 ns gives 1 instead of 0.
    const uint64_t ms = (deadlineNanos - now + 999999) / 1000000;
    // With a null event SDL leaves what arrived in its own queue, where PollEvents() then finds
    // it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint64_t>(ms, INT_MAX)));
  }
  PollEvents(queue);
}

void SdlBackend::SleepUntil(uint64_t deadlineNanos) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(deadlineNanos / kNanosPerSecond);
  ts.tv_nsec = static_cast<long>(deadlineNanos % kNanosPerSecond);
  // The deadline is absolute, so resuming after a signal does not lengthen the sleep.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void SdlBackend::WriteStdout(const char* utf8, size_t size) {
  std::fwrite(utf8, 1, size, stdout);
  std::fflush(stdout);
}

bool SdlBackend::CanAllocate(size_t bytes) {
  // Through a volatile pointer, so the compiler cannot drop the pair.
  void* volatile block = std::malloc(bytes);
  const bool ok = block != nullptr;
  std::free(block);
  return ok;
}

void SdlBackend::Exit(int code) {
  std::fflush(nullptr);
  // std::exit() does not destroy automatic objects, so the window and SDL are released here
  // explicitly.
  ShutDown();
  std::exit(code);
}

}  // namespace platform
