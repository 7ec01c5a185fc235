// The backend for players: one window drawn through SDL2's plain framebuffer
// path (no OpenGL context), SDL's input and audio, and the host's clock.
//
//   static platform::SdlBackend sdl;
//   platform::SetBackend(&sdl);
//
// Callers may rely on:
// - Constructing it installs the power switch: SIGINT and SIGTERM end the
//   program at once with exit code 0 (SDL installs no handlers of its own),
//   and so does closing the window.
// - The window opens at the largest whole multiple of 640 x 480 that fits in
//   90% of the desktop; it can be resized, and Alt+Enter toggles fullscreen.
//   The 4:3 picture stays centred with black bars in both modes.
// - Waiting blocks on the host's event queue: an idle game costs next to no
//   processor time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/player/picture_scaler.h"
#include "host/player/player_backend.h"
#include "host/player/shown_frame.h"
#include "host/player/window_geometry.h"
#include "host/sdl/beep_sound.h"
#include "host/sdl/display_connection.h"
#include "pc/backend.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlBackend final : public PlayerBackend {
 public:
  SdlBackend();
  ~SdlBackend() override;  // closes the window and shuts SDL down
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool CanOpenDisplay() override;
  bool HasPointer() override { return CanOpenDisplay(); }
  void OpenScreen(const char* title) override;
  void CloseScreen() override;
  uint64_t NowNanos() override;
  bool PollEvents(InputQueue& queue) override;
  bool WaitEvents(InputQueue& queue, uint64_t deadlineNanos) override;
  void SleepUntil(uint64_t deadlineNanos) override;
  void WriteStdout(const char* utf8, size_t size) override;
  void Beep() override { beep_.Ring(NowNanos()); }
  bool InstalledPicturesFolder(char* path, size_t size) override;
  bool PlayerFilesFolder(char* path, size_t size) override;
  bool StdoutIsTerminal() override;
  [[noreturn]] void Exit(int code) override;

  // Readings for tests and benchmarks.
  bool ScreenOpen() const { return window_ != nullptr; }
  bool Fullscreen() const;
  uint32_t WindowId() const;  // SDL's id of the window, 0 when closed
  bool BeepPlaying() const { return beep_.DeviceOpen(); }

 private:
  enum class VideoStart : uint8_t { kNotTried, kReady, kFailed };

  bool ScreenShown() const override { return window_ != nullptr; }
  void ShowWholeFrame() override { ShowLastFrame(); }
  void ShowFrameRows(int first, int last) override { ShowRows(first, last); }

  void ShowLastFrame();
  bool ShowNonBlackRows(SDL_Surface* surface);
  void ShowRows(int firstRow, int lastRow);
  // Draws the last frame into a 32-bit surface: all of it when firstRow < 0,
  // else the rows showing frame rows firstRow..lastRow.
  bool DrawInto(SDL_Surface* surface, int firstRow, int lastRow, SurfaceRows& drawn);
  void ApplyDrain(bool showAgain, int fullscreenToggles, int pointerOverPicture);
  void SetCursorShown(bool shown);
  void VisibleSize(const SDL_Surface* surface, int& width, int& height) const;
  void FitViewToWindow();              // the view's size from the X server's window
  bool TakeEvents(InputQueue& queue);  // whether SDL had any event
  void PowerOffWhenWindowGone();
  void ShutDown();

  VideoStart video_ = VideoStart::kNotTried;
  SDL_Window* window_ = nullptr;
  WindowView view_;
  bool cursorShown_ = false;
  uint64_t lastPump_ = 0;  // when SDL last read its input
  DisplayConnection x11_;
  bool blackWindow_ = false;  // nothing drawn yet on the window the server keeps black
  int drawnWidth_ = 0;        // the window surface's size when last drawn whole
  int drawnHeight_ = 0;
  PictureScaler scaler_;
  SDL_Surface* convert_ = nullptr;  // for window surfaces that are not 32-bit RGB
  BeepSound beep_;
};

}  // namespace platform
