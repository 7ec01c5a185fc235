// The backend for Wayland desktops: the window is a surface of the game's
// own on libwayland-client, its picture drawn by the sharp scaler into two
// shared-memory buffers, its frame through libdecor (the compositor's own
// decorations where it offers them), its keyboard through xkbcommon. SDL
// is kept for the bell's audio alone, so no graphics driver is ever loaded.
//
// Callers may rely on what SdlBackend promises (the power switch, the
// window's size and scale, Alt+Enter, waits that block on the connection),
// and besides:
// - Only rows that changed are drawn and sent, and nothing is drawn before
//   the compositor has shown the frame before (its frame callback).
// - The picture is drawn at the output's scale (integer, or the fractional
//   scale where the compositor offers one), so it stays sharp.
// - A compositor that goes away ends the program with exit code 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/player/picture_scaler.h"
#include "host/player/player_backend.h"
#include "host/player/window_geometry.h"
#include "host/sdl/beep_sound.h"
#include "host/wayland/shm_buffers.h"
#include "host/wayland/xkb_keys.h"
#include "pc/backend.h"

struct wl_display;
struct wl_registry;
struct wl_compositor;
struct wl_shm;
struct wl_seat;
struct wl_pointer;
struct wl_keyboard;
struct wl_output;
struct wl_surface;
struct wl_callback;
struct wl_cursor_theme;
struct wp_viewporter;
struct wp_viewport;
struct wp_fractional_scale_manager_v1;
struct wp_fractional_scale_v1;
struct libdecor;
struct libdecor_frame;

namespace platform {

struct WaylandListeners;
struct ListenerBodies;

class WaylandBackend final : public PlayerBackend {
 public:
  // The application id the desktop entry names (its file's name).
  explicit WaylandBackend(const char* appId);
  ~WaylandBackend() override;  // closes the window and the connection
  WaylandBackend(const WaylandBackend&) = delete;
  WaylandBackend& operator=(const WaylandBackend&) = delete;

  // Connects to the compositor WAYLAND_DISPLAY names; false when there is
  // none, or it lacks what the window needs.
  bool Connect();

  bool CanOpenDisplay() override { return display_ != nullptr; }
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

 private:
  friend struct WaylandListeners;
  friend struct ListenerBodies;

  bool ScreenShown() const override { return surface_ != nullptr; }
  void ShowWholeFrame() override;
  void ShowFrameRows(int first, int last) override;

  struct Output {
    wl_output* output = nullptr;
    uint32_t name = 0;  // the registry's
    int scale = 1;
    int width = 0;  // the current mode, in pixels
    int height = 0;
    bool entered = false;  // the window is on it
  };
  static constexpr int kMaxOutputs = 8;
  static constexpr int kKeyCodesPerPress = 16;

  // Reads the connection, waiting up to timeoutMs (-1: no limit); whether
  // anything arrived. A failed connection switches the machine off.
  bool ReadConnection(int timeoutMs);
  bool TakeEvents(InputQueue& queue);
  void Disconnect();
  int OutputScale() const;  // the largest of the outputs the window is on
  int DefaultScale() const;
  // The buffer's size for the window's size and scale.
  void BufferSize(int& width, int& height) const;
  void ScaleChanged();
  // Draws and commits what waits, when a buffer may be; whether it did.
  bool ShowPending();
  void Configure(int width, int height, bool fullscreen);
  void PointerAt(double x, double y);
  void UpdateCursor();
  void Key(uint32_t evdevKey, bool repeat);
  void RepeatDueKeys(uint64_t now);
  void ToggleFullscreen();
  void QueueEvent(const InputEvent& e);
  bool NeedsReading() const;

  const char* appId_;
  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  wl_seat* seat_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  wp_viewporter* viewporter_ = nullptr;
  wp_fractional_scale_manager_v1* fractionalScales_ = nullptr;
  Output outputs_[kMaxOutputs];
  libdecor* decor_ = nullptr;

  // The window.
  wl_surface* surface_ = nullptr;
  libdecor_frame* frame_ = nullptr;
  wp_viewport* viewport_ = nullptr;
  wp_fractional_scale_v1* fractional_ = nullptr;
  wl_callback* frameCallback_ = nullptr;
  bool configured_ = false;
  bool fullscreen_ = false;
  int width_ = 0;  // the window's content, in the compositor's logical units
  int height_ = 0;
  int floatingWidth_ = 0;  // its size when last neither full screen nor maximised
  int floatingHeight_ = 0;
  int scale120_ = 0;  // the fractional scale in 120ths, 0 when none is offered
  int bufferScale_ = 1;
  ShmBuffers buffers_;
  PictureScaler scaler_;
  bool wholePending_ = false;  // the next commit shows the whole picture anew
  int damageFirst_ = 1;        // source rows the next commit changes; none when first > last
  int damageLast_ = 0;

  // The pointer and the keyboard.
  WindowView view_;  // in buffer pixels
  InputQueue pending_;
  bool pointerInside_ = false;
  uint32_t pointerSerial_ = 0;
  int overPicture_ = -1;  // whether the system cursor is hidden: 1 yes, 0 no, -1 not set
  double pointerX_ = 0;   // logical units
  double pointerY_ = 0;
  wl_cursor_theme* cursorTheme_ = nullptr;
  wl_surface* cursorSurface_ = nullptr;
  XkbKeyboard keys_;
  int32_t repeatRate_ = 25;  // keys a second; 0: no repeat
  int32_t repeatDelayMs_ = 600;
  uint32_t repeatKey_ = 0;
  uint64_t repeatAt_ = 0;  // 0 when no key repeats
  uint64_t lastRead_ = 0;
  // The last read brought input, a key press that typed nothing, or a
  // change of the window (not the compositor's answers to a picture).
  bool playerEvent_ = false;
  BeepSound beep_;
};

}  // namespace platform
