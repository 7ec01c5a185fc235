/*
 * Shows the game in a Wayland window and turns what the compositor sends into the machine's input
 * events. Connect binds the globals, and OpenScreen makes the surface and waits for its first
 * size. Changed picture rows pass through ShowFrameRows or ShowWholeFrame into pending damage,
 * which ShowPending draws and commits one frame at a time. Once connected, the listeners run while
 * ReadConnection dispatches, and their input gathers in pending_ until PollEvents or WaitEvents
 * moves it to the caller's queue. Those two calls also drive key repeat and the closing of the
 * bell, so they have to keep coming.
 */
#include "host/wayland/wayland_backend.h"

#include <SDL.h>
#include <poll.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/os/os_clock.h"
#include "host/os/os_terminal.h"
#include "host/sdl/host_services.h"
#include "host/wayland/wayland_listeners.h"
#include "pc/cp437.h"
#include "pc/power_switch.h"
#include "viewporter-client-protocol.h"

namespace platform {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;
constexpr int kSmallestWindowWidth = 160;
constexpr int kSmallestWindowHeight = 120;
constexpr uint64_t kReadIntervalNanos = 250000;  // 0.25 ms, as the SDL window pumps
constexpr int kCursorSize = 24;
constexpr int kFractionDenominator = 120;  // fractional scales come in 120ths

}  // namespace

WaylandBackend::WaylandBackend(const char* appId) : appId_(appId) {
  InstallPowerSwitch();
}

WaylandBackend::~WaylandBackend() {
  Disconnect();
  // The bell plays through SDL, so it closes before SDL quits.
  beep_.Close();
  SDL_Quit();
}

bool WaylandBackend::Connect() {
  if (display_) return true;
  display_ = wl_display_connect(nullptr);
  if (!display_) return false;
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &WaylandListeners::kRegistry, this);
  // The globals, then what binding them sent (outputs' modes and scales).
  if (wl_display_roundtrip(display_) < 0 || !compositor_ || !shm_ ||
      wl_display_roundtrip(display_) < 0) {
    // Frees whatever was bound so far and clears display_, so a later Connect starts afresh.
    Disconnect();
    return false;
  }
  decor_ = libdecor_new(display_, &WaylandListeners::decor);
  if (!decor_) {
    Disconnect();
    return false;
  }
  return true;
}

// Objects go before the globals they were made from, and the connection goes last. The null checks
// let it undo a Connect that got only halfway, and a second call returns at the display_ test.
void WaylandBackend::Disconnect() {
  CloseScreen();
  if (!display_) return;
  if (cursorSurface_) wl_surface_destroy(cursorSurface_);
  if (cursorTheme_) wl_cursor_theme_destroy(cursorTheme_);
  cursorSurface_ = nullptr;
  cursorTheme_ = nullptr;
  if (pointer_) wl_pointer_destroy(pointer_);
  if (keyboard_) wl_keyboard_destroy(keyboard_);
  if (seat_) wl_seat_destroy(seat_);
  pointer_ = nullptr;
  keyboard_ = nullptr;
  seat_ = nullptr;
  for (Output& o : outputs_) {
    if (o.output) wl_output_destroy(o.output);
    o = Output{};
  }
  if (decor_) libdecor_unref(decor_);
  if (fractionalScales_) wp_fractional_scale_manager_v1_destroy(fractionalScales_);
  if (viewporter_) wp_viewporter_destroy(viewporter_);
  if (shm_) wl_shm_destroy(shm_);
  if (compositor_) wl_compositor_destroy(compositor_);
  if (registry_) wl_registry_destroy(registry_);
  decor_ = nullptr;
  fractionalScales_ = nullptr;
  viewporter_ = nullptr;
  shm_ = nullptr;
  compositor_ = nullptr;
  registry_ = nullptr;
  wl_display_disconnect(display_);
  display_ = nullptr;
}

// With outputs of scale 1 and 2 the answer is 2 until the window enters one, then 1 if it is only
// on the first. Without outputs it is 1.
int WaylandBackend::OutputScale() const {
  int entered = 0;
  int all = 1;
  for (const Output& o : outputs_) {
    if (!o.output) continue;
    all = std::max(all, o.scale);
    if (o.entered) entered = std::max(entered, o.scale);
  }
  // Before the window is on an output, the sharpest any of them needs.
  return entered > 0 ? entered : all;
}

int WaylandBackend::DefaultScale() const {
  int scale = 1;
  for (const Output& o : outputs_) {
    if (!o.output || o.width <= 0 || o.height <= 0) continue;
    // The mode is in hardware pixels and the window in scaled units: 3840x2160 at scale 2 is
    // judged as 1920x1080.
    const int s = std::max(1, o.scale);
    scale = std::max(scale, DefaultWindowScale(o.width / s, o.height / s));
  }
  return scale;
}

void WaylandBackend::BufferSize(int& width, int& height) const {
  if (scale120_ > 0 && viewport_) {
    // Adding half the denominator rounds to the nearest pixel: 801 units at 180/120 are 1201.5
    // pixels, so (144180 + 60) / 120 gives 1202.
    width = std::max(1, (width_ * scale120_ + kFractionDenominator / 2) / kFractionDenominator);
    height = std::max(1, (height_ * scale120_ + kFractionDenominator / 2) / kFractionDenominator);
    return;
  }
  width = width_ * bufferScale_;
  height = height_ * bufferScale_;
}

void WaylandBackend::OpenScreen(const char* title) {
  if (!CanOpenDisplay()) return;
  const std::string utf8Title = Cp437ToUtf8(title ? title : "");
  // The window is already open, so only its title changes.
  if (frame_) {
    libdecor_frame_set_title(frame_, utf8Title.c_str());
    return;
  }
  surface_ = wl_compositor_create_surface(compositor_);
  wl_surface_add_listener(surface_, &WaylandListeners::kSurface, this);
  // Both protocols are needed together: a buffer of fractional scale fits the window only through
  // the viewport's destination size.
  if (viewporter_ && fractionalScales_) {
    viewport_ = wp_viewporter_get_viewport(viewporter_, surface_);
    fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(fractionalScales_, surface_);
    wp_fractional_scale_v1_add_listener(fractional_, &WaylandListeners::kFractionalScale, this);
  }
  bufferScale_ = OutputScale();
  const int scale = DefaultScale();
  floatingWidth_ = kPictureUnitsWide * scale;
  floatingHeight_ = kPictureUnitsHigh * scale;
  frame_ = libdecor_decorate(decor_, surface_, &WaylandListeners::frame, this);
  if (!frame_) {
    CloseScreen();
    return;
  }
  libdecor_frame_set_app_id(frame_, appId_);
  libdecor_frame_set_title(frame_, utf8Title.c_str());
  libdecor_frame_set_min_content_size(frame_, kSmallestWindowWidth, kSmallestWindowHeight);
  // Mapping only asks for the window. The loop after it blocks without a time limit until
  // Configure has set configured_, because no buffer may be attached before that.
  libdecor_frame_map(frame_);
  // The window shows once it has been given its size and a first picture.
  while (!configured_) ReadConnection(-1);
}

void WaylandBackend::CloseScreen() {
  if (!surface_) return;
  if (frameCallback_) wl_callback_destroy(frameCallback_);
  // The frame gives the surface its role, so it has to go before the surface does.
  if (frame_) libdecor_frame_unref(frame_);
  if (fractional_) wp_fractional_scale_v1_destroy(fractional_);
  if (viewport_) wp_viewport_destroy(viewport_);
  wl_surface_destroy(surface_);
  // Release frees busy buffers too, so the surface that shows them is destroyed first.
  buffers_.Release();
  frameCallback_ = nullptr;
  frame_ = nullptr;
  fractional_ = nullptr;
  viewport_ = nullptr;
  surface_ = nullptr;
  configured_ = false;
  fullscreen_ = false;
  width_ = height_ = 0;
  scale120_ = 0;
  for (Output& o : outputs_) o.entered = false;
  view_ = WindowView{};
  pointerInside_ = false;
  overPicture_ = -1;
  repeatAt_ = 0;
  ForgetFrame(shown_);
  wholePending_ = false;
  damageFirst_ = 1;
  damageLast_ = 0;
  // Sends the requests now, since the next read of the connection may be some time off.
  if (display_) wl_display_flush(display_);
}

void WaylandBackend::ShowWholeFrame() {
  // wholePending_ makes the next commit announce the whole window, and ForgetDrawings makes both
  // buffers draw it anew. Both marks last if ShowPending has to wait.
  wholePending_ = true;
  buffers_.ForgetDrawings();
  ShowPending();
}

void WaylandBackend::ShowFrameRows(int first, int last) {
  // Two records are kept because the buffers take turns. Say rows 10-20 went out in the first
  // buffer and rows 50-60 change now: the second buffer lacks 10-60, while the window itself lacks
  // only 50-60.
  buffers_.MarkStale(first, last);
  if (damageFirst_ > damageLast_) {
    damageFirst_ = first;
    damageLast_ = last;
  } else {
    damageFirst_ = std::min(damageFirst_, first);
    damageLast_ = std::max(damageLast_, last);
  }
  ShowPending();
}

// Draws into a buffer the compositor is not reading what it lacks and sends
// the rows that changed. Waits (returns) while the frame before has not been
// shown: its callback, or a buffer's release, calls again.
bool WaylandBackend::ShowPending() {
  // Returning here loses nothing: the pending rows stay recorded and merge with later changes
  // until a call gets through.
  if (!configured_ || frameCallback_ || shown_.rgb.empty()) return false;
  if (!wholePending_ && damageFirst_ > damageLast_) return false;
  int width = 0;
  int height = 0;
  BufferSize(width, height);
  ShmBuffer* b = buffers_.Free(shm_, width, height);
  if (!b) return false;
  const Surface32 target = b->Target();
  const PictureRect picture = PictureRectIn(width, height);
  const PixelLayout layout;  // XRGB8888
  const uint8_t* rgb = shown_.rgb.data();
  // Taken before drawn is set below, or a newly made buffer would not be announced whole.
  const bool whole = wholePending_ || !b->drawn;
  SurfaceRows damage{0, height};
  if (!b->drawn) {
    scaler_.Draw(rgb, shown_.width, shown_.height, target, picture, layout);
    b->drawn = true;
  } else {
    // What changed while the other buffer was shown, then what changes now.
    if (b->staleFirst <= b->staleLast &&
        (b->staleFirst < damageFirst_ || b->staleLast > damageLast_)) {
      // The answer is dropped because the window already shows these rows from the other buffer;
      // only this buffer was behind.
      scaler_.DrawRows(rgb, shown_.width, shown_.height, target, picture, layout, b->staleFirst,
                       b->staleLast);
    }
    if (damageFirst_ <= damageLast_) {
      // The damage goes in as picture rows and comes back as the buffer rows they were scaled to,
      // which is what the compositor is told.
      damage = scaler_.DrawRows(rgb, shown_.width, shown_.height, target, picture, layout,
                                damageFirst_, damageLast_);
    }
  }
  b->staleFirst = 1;
  b->staleLast = 0;
  wl_surface_attach(surface_, b->buffer, 0, 0);
  if (whole) {
    // The surface keeps this state from commit to commit, so it is sent only with a whole picture.
    // The destination is in window units, not buffer pixels.
    if (viewport_ && scale120_ > 0) {
      wp_viewport_set_destination(viewport_, width_, height_);
    } else {
      wl_surface_set_buffer_scale(surface_, bufferScale_);
    }
    wl_surface_damage_buffer(surface_, 0, 0, width, height);
  } else if (damage.count > 0) {
    // The bars beside the picture never change; only the picture's columns go.
    wl_surface_damage_buffer(surface_, picture.x, damage.first, picture.width, damage.count);
  }
  // The callback belongs to the commit that follows it, so it is requested first. While
  // frameCallback_ is set, no other frame is drawn.
  frameCallback_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frameCallback_, &WaylandListeners::kFrameShown, this);
  wl_surface_commit(surface_);
  // From the commit on, the compositor may read these pixels; OnRelease clears the flag.
  b->busy = true;
  wholePending_ = false;
  damageFirst_ = 1;
  damageLast_ = 0;
  wl_display_flush(display_);
  return true;
}

void WaylandBackend::Configure(int width, int height, bool fullscreen) {
  // A size of zero leaves the choice to the window. With a floating size of 640x480, going
  // fullscreen at 1920x1080 leaves that size alone, and a later 0x0 brings back 640x480.
  if (width <= 0 || height <= 0) {
    width = floatingWidth_;
    height = floatingHeight_;
  } else if (!fullscreen) {
    floatingWidth_ = width;
    floatingHeight_ = height;
  }
  fullscreen_ = fullscreen;
  // A repeated size marks nothing for redrawing. After CloseScreen, configured_ is false, so the
  // first size counts as new.
  if (width != width_ || height != height_ || !configured_) {
    width_ = width;
    height_ = height;
    wholePending_ = true;
  }
  configured_ = true;
}

void WaylandBackend::ScaleChanged() {
  const int scale = OutputScale();
  // While a fractional scale is in use, BufferSize ignores bufferScale_, so a change of output
  // scale needs no new picture.
  if (scale == bufferScale_ || (viewport_ && scale120_ > 0)) return;
  bufferScale_ = scale;
  wholePending_ = true;
  ShowPending();
}

void WaylandBackend::ToggleFullscreen() {
  if (!frame_) return;
  // This only asks: fullscreen_ changes when Configure brings the compositor's answer, and a
  // second press before then repeats the same request.
  if (fullscreen_) {
    libdecor_frame_unset_fullscreen(frame_);
  } else {
    libdecor_frame_set_fullscreen(frame_, nullptr);
  }
}

void WaylandBackend::QueueEvent(const InputEvent& e) {
  pending_.Push(e);
  // ReadConnection clears this before it dispatches and returns it afterwards.
  playerEvent_ = true;
}

// The connection is read only while the events it could bring fit.
bool WaylandBackend::NeedsReading() const {
  // Dispatching runs every waiting listener without a stop, so half the queue is kept free for
  // what one read brings.
  return pending_.count < kInputQueueCapacity / 2;
}

void WaylandBackend::PointerAt(double x, double y) {
  // Kept even when there is no size yet, because UpdateCursor works from the last position.
  pointerX_ = x;
  pointerY_ = y;
  if (width_ <= 0 || height_ <= 0) return;
  int width = 0;
  int height = 0;
  BufferSize(width, height);
  view_.width = width;
  view_.height = height;
  // From window units to buffer pixels: x = 100.5 in a window 800 wide with a buffer 1200 wide
  // gives 150.75, cut to 150.
  const int px = static_cast<int>(x * width / width_);
  const int py = static_cast<int>(y * height / height_);
  const PictureRect picture = PictureRectIn(width, height);
  QueuePointerMove(pending_, view_, WindowToPicture(picture, px, py));
  UpdateCursor();
}

// The system cursor shows over the bars beside the picture and hides over
// the picture, where the game draws its own.
void WaylandBackend::UpdateCursor() {
  if (!pointerInside_ || !pointer_) return;
  int width = 0;
  int height = 0;
  BufferSize(width, height);
  const PictureRect picture = PictureRectIn(width, height);
  const double px = width_ > 0 ? pointerX_ * width / width_ : 0;
  const double py = height_ > 0 ? pointerY_ * height / height_ : 0;
  const int over = px >= picture.x && px < picture.x + picture.width && py >= picture.y &&
                   py < picture.y + picture.height;
  // The cursor is set only when the pointer crosses the picture's edge. CloseScreen leaves -1
  // here, which equals neither side, so the next call sets it in any case.
  if (over == overPicture_) return;
  overPicture_ = over;
  if (over) {
    // A null surface hides the cursor.
    wl_pointer_set_cursor(pointer_, pointerSerial_, nullptr, 0, 0);
    return;
  }
  if (!cursorTheme_)
    cursorTheme_ = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), kCursorSize, shm_);
  wl_cursor* arrow = cursorTheme_ ? wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr") : nullptr;
  if (!arrow || arrow->image_count == 0) return;
  wl_cursor_image* image = arrow->images[0];
  if (!cursorSurface_) cursorSurface_ = wl_compositor_create_surface(compositor_);
  // The image's buffer belongs to the cursor theme, so it is not destroyed here.
  wl_surface_attach(cursorSurface_, wl_cursor_image_get_buffer(image), 0, 0);
  wl_surface_damage_buffer(cursorSurface_, 0, 0, static_cast<int32_t>(image->width),
                           static_cast<int32_t>(image->height));
  wl_surface_commit(cursorSurface_);
  wl_pointer_set_cursor(pointer_, pointerSerial_, cursorSurface_,
                        static_cast<int32_t>(image->hotspot_x),
                        static_cast<int32_t>(image->hotspot_y));
}

void WaylandBackend::Key(uint32_t evdevKey, bool repeat) {
  uint8_t codes[kKeyCodesPerPress];
  const KeyStrokes strokes = keys_.Press(evdevKey, repeat, codes, kKeyCodesPerPress);
  if (strokes.toggleFullscreen) ToggleFullscreen();
  // One press may give several codes; they are queued in order, each as an event of its own.
  for (int i = 0; i < strokes.count; ++i) {
    InputEvent e;
    e.kind = InputKind::kKey;
    e.code = codes[i];
    QueueEvent(e);
  }
}

// The compositor leaves key repeat to its clients.
void WaylandBackend::RepeatDueKeys(uint64_t now) {
  // Zero in repeatAt_ means no repeat is due, and a rate of zero means the compositor wants none;
  // the test also guards the division below.
  if (repeatAt_ == 0 || now < repeatAt_ || repeatRate_ <= 0) return;
  // At 25 a second the period is 40 ms. A repeat due at 1000 ms and sent at 1010 is next due at
  // 1040; sent at 1500, it is next due at 1520.
  const uint64_t period = kNanosPerSecond / static_cast<uint64_t>(repeatRate_);
  Key(repeatKey_, true);
  // A game that did not poll for a while gets one repeat, not a burst.
  repeatAt_ = std::max(repeatAt_ + period, now + period / 2);
}

// Whether the player did anything: the compositor's answers to the game's
// own pictures (a frame shown, a buffer released) do not count, so that a
// clock ticking on screen lets the waits grow as they do on X11.
bool WaylandBackend::ReadConnection(int timeoutMs) {
  bool dispatched = false;
  playerEvent_ = false;
  // A read can be prepared only when no event is left undispatched, so waiting ones are handled
  // first. Each prepared read must then end in a read or a cancel.
  while (wl_display_prepare_read(display_) != 0) {
    const int n = wl_display_dispatch_pending(display_);
    if (n < 0) PowerOff();
    dispatched = dispatched || n > 0;
  }
  // EAGAIN means the socket is full for now; the remaining requests stay buffered for a later
  // flush.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display_);
    PowerOff();
  }
  // The caller may have been waiting for what was just dispatched, so the poll must not sleep.
  if (dispatched) timeoutMs = 0;
  pollfd p{wl_display_get_fd(display_), POLLIN, 0};
  if (poll(&p, 1, timeoutMs) > 0) {
    if (wl_display_read_events(display_) < 0) PowerOff();
  } else {
    wl_display_cancel_read(display_);
  }
  // Reading only queues the events; their listeners run here.
  const int n = wl_display_dispatch_pending(display_);
  // The compositor went away or cut the connection: as the close button.
  if (n < 0 || wl_display_get_error(display_) != 0) PowerOff();
  return playerEvent_;
}

bool WaylandBackend::TakeEvents(InputQueue& queue) {
  bool taken = false;
  // What does not fit stays in pending_, in order, for the next call.
  while (!pending_.Empty() && !queue.Full()) {
    queue.Push(pending_.Front());
    pending_.Pop();
    taken = true;
  }
  return taken;
}

bool WaylandBackend::PollEvents(InputQueue& queue) {
  const uint64_t now = NowNanos();
  beep_.CloseWhenPlayed(now);
  RepeatDueKeys(now);
  bool arrived = false;
  // The game polls in bursts a few microseconds apart: one read a burst.
  if (display_ && NeedsReading() && now - lastRead_ >= kReadIntervalNanos) {
    arrived = ReadConnection(0);
    lastRead_ = now;
  }
  // TakeEvents comes first, since the other order would skip it whenever something arrived.
  return TakeEvents(queue) || arrived;
}

bool WaylandBackend::WaitEvents(InputQueue& queue, uint64_t deadlineNanos) {
  // The wait also ends when the bell has to close or a key repeat is due, so it may return false
  // before the caller's deadline.
  if (const uint64_t closeAt = beep_.CloseDueAt()) deadlineNanos = std::min(deadlineNanos, closeAt);
  if (repeatAt_ != 0) deadlineNanos = std::min(deadlineNanos, repeatAt_);
  if (!surface_) {
    // With no window the sleep is cut to a quarter of a second, so PollEvents still gets to read
    // the connection.
    SleepUntil(std::min(deadlineNanos, NowNanos() + kNanosPerSecond / 4));
    return PollEvents(queue);
  }
  // Input already waiting must not be held back by a sleep.
  if (!pending_.Empty() || !NeedsReading()) return PollEvents(queue);
  const uint64_t now = NowNanos();
  // Rounded up to whole milliseconds: with 0.4 ms left the wait is 1 ms, where rounding down would
  // give 0 and spin until the deadline.
  const int ms =
      deadlineNanos == kNoDeadline ? -1
      : now < deadlineNanos
          ? static_cast<int>(std::min<uint64_t>((deadlineNanos - now + 999999) / 1000000, INT_MAX))
          : 0;
  const bool arrived = ReadConnection(ms);
  lastRead_ = NowNanos();
  beep_.CloseWhenPlayed(lastRead_);
  // A repeat that ended the wait is queued here, in time for TakeEvents.
  RepeatDueKeys(lastRead_);
  return TakeEvents(queue) || arrived;
}

uint64_t WaylandBackend::NowNanos() {
  return os::MonotonicNanos();
}

void WaylandBackend::SleepUntil(uint64_t deadlineNanos) {
  os::SleepUntilMonotonic(deadlineNanos);
}

void WaylandBackend::WriteStdout(const char* utf8, size_t size) {
  HostWriteStdout(utf8, size);
}

bool WaylandBackend::InstalledPicturesFolder(char* path, size_t size) {
  return HostInstalledPicturesFolder(path, size);
}

bool WaylandBackend::PlayerFilesFolder(char* path, size_t size) {
  return HostPlayerFilesFolder(path, size);
}

bool WaylandBackend::StdoutIsTerminal() {
  return os::StandardOutputIsTerminal();
}

void WaylandBackend::Exit(int code) {
  std::fflush(nullptr);
  // std::exit destroys the static backend, whose destructor runs these steps again; Disconnect
  // then finds display_ null and returns.
  Disconnect();
  beep_.Close();
  SDL_Quit();
  std::exit(code);
}

}  // namespace platform
