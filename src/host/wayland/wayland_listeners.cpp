/*
 * Carries the compositor's and libdecor's events into the WaylandBackend that every table receives
 * as user data. Global binds what the registry announces and hooks the seat and output tables; the
 * seat's capabilities then create the pointer and keyboard and hook theirs. Input handlers queue
 * events or go through the backend's Key and its xkb state, while window handlers record a new
 * size or scale and ask ShowPending to draw. Shared flags such as pointerInside_ and repeatAt_
 * link one event to the next, so each handler that ends a state must clear them. The Wayland
 * tables at the end are positional, in the protocol's order of events.
 */
#include "host/wayland/wayland_listeners.h"

#include <linux/input-event-codes.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pc/power_switch.h"
#include "viewporter-client-protocol.h"

namespace platform {
namespace {

// The cast is unchecked: whoever adds a listener must pass the WaylandBackend pointer itself as
// data, as the calls below do by handing theirs on.
WaylandBackend& Of(void* data) {
  return *static_cast<WaylandBackend*>(data);
}

// Left, right and middle become 0, 1 and 2. Another button, such as BTN_SIDE, gives -1, which
// PointerButton drops.
int ButtonNumber(uint32_t button) {
  switch (button) {
    case BTN_LEFT:
      return 0;
    case BTN_RIGHT:
      return 1;
    case BTN_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// libwayland aborts when an event arrives for an empty slot, so events of no interest still need a
// function at the versions bound here.
void Ignore() {}

}  // namespace

// Everything the listeners do, as members of the backend's friend.
struct ListenerBodies {
  static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
    WaylandBackend& w = Of(data);
    // Binding above the announced version is a protocol error, and binding above `highest` would
    // bring events the tables have no function for. A seat announced at 9 is bound at 5.
    auto bind = [&](const wl_interface* i, uint32_t highest) {
      return wl_registry_bind(registry, name, i, std::min(version, highest));
    };
    // A compositor object older than version 4 is not bound at all, so compositor_ stays null.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
      // Version 4 has damage in buffer pixels.
      if (version >= 4)
        w.compositor_ = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
      w.shm_ = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !w.seat_) {
      // Only the first seat is used; a later one matches no branch. Repeat information needs
      // version 4 and the discrete axis event version 5.
      w.seat_ = static_cast<wl_seat*>(bind(&wl_seat_interface, 5));
      wl_seat_add_listener(w.seat_, &WaylandListeners::kSeat, data);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
      // An output takes the first free slot; with all kMaxOutputs slots taken it is left unbound.
      // The registry's name is stored because GlobalRemove is told nothing else.
      for (WaylandBackend::Output& o : w.outputs_) {
        if (o.output) continue;
        o.output = static_cast<wl_output*>(bind(&wl_output_interface, 2));
        o.name = name;
        wl_output_add_listener(o.output, &WaylandListeners::kOutput, data);
        break;
      }
    } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
      w.viewporter_ = static_cast<wp_viewporter*>(bind(&wp_viewporter_interface, 1));
    } else if (std::strcmp(interface, wp_fractional_scale_manager_v1_interface.name) == 0) {
      w.fractionalScales_ = static_cast<wp_fractional_scale_manager_v1*>(
          bind(&wp_fractional_scale_manager_v1_interface, 1));
    }
  }

  static void GlobalRemove(void* data, wl_registry*, uint32_t name) {
    WaylandBackend& w = Of(data);
    for (WaylandBackend::Output& o : w.outputs_) {
      if (!o.output || o.name != name) continue;
      wl_output_destroy(o.output);
      // The slot is emptied before the scale is worked out again, so the lost output no longer
      // counts, and a later output can reuse it.
      o = WaylandBackend::Output{};
      w.ScaleChanged();
    }
  }

  static WaylandBackend::Output* OutputOf(WaylandBackend& w, wl_output* output) {
    for (WaylandBackend::Output& o : w.outputs_) {
      if (o.output == output) return &o;
    }
    return nullptr;
  }

  static void OutputMode(void* data, wl_output* output, uint32_t flags, int32_t width,
                         int32_t height, int32_t) {
    WaylandBackend::Output* o = OutputOf(Of(data), output);
    // An output may also describe modes it is not using; only the current one gives the size.
    if (!o || !(flags & WL_OUTPUT_MODE_CURRENT)) return;
    o->width = width;
    o->height = height;
  }

  static void OutputScale(void* data, wl_output* output, int32_t factor) {
    WaylandBackend& w = Of(data);
    WaylandBackend::Output* o = OutputOf(w, output);
    if (!o) return;
    o->scale = std::max(1, factor);
    // Outputs can report their scale before the window is opened, when there is nothing to
    // rescale.
    if (w.surface_) w.ScaleChanged();
  }

  // Serves both enter and leave. A window across outputs of scale 1 and 2 is on both, so the
  // larger, 2, counts until it leaves the second.
  static void SurfaceEnter(void* data, wl_surface*, wl_output* output, bool entered) {
    WaylandBackend& w = Of(data);
    WaylandBackend::Output* o = OutputOf(w, output);
    if (!o) return;
    o->entered = entered;
    w.ScaleChanged();
  }

  // The scale comes in 120ths: 180 means 1.5. A repeated value returns early and costs no redraw;
  // a new one makes every row stale, and wholePending_ keeps that until a commit is possible.
  static void PreferredScale(void* data, wp_fractional_scale_v1*, uint32_t scale) {
    WaylandBackend& w = Of(data);
    if (static_cast<int>(scale) == w.scale120_) return;
    w.scale120_ = static_cast<int>(scale);
    w.wholePending_ = true;
    w.ShowPending();
  }

  static void FrameShown(void* data, wl_callback* callback, uint32_t) {
    WaylandBackend& w = Of(data);
    wl_callback_destroy(callback);
    // A frame callback fires once and is then dead. The field is cleared before ShowPending runs,
    // so that it cannot find the destroyed callback there.
    if (w.frameCallback_ == callback) w.frameCallback_ = nullptr;
    w.ShowPending();
  }

  // The event gives the seat's whole set each time, not a change, so it is compared with the
  // objects already held. Otherwise a mouse plugged in beside a keyboard would create a second
  // wl_keyboard.
  static void Capabilities(void* data, wl_seat* seat, uint32_t caps) {
    WaylandBackend& w = Of(data);
    const bool pointer = (caps & WL_SEAT_CAPABILITY_POINTER) != 0;
    const bool keyboard = (caps & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (pointer && !w.pointer_) {
      w.pointer_ = wl_seat_get_pointer(seat);
      wl_pointer_add_listener(w.pointer_, &WaylandListeners::kPointer, data);
    } else if (!pointer && w.pointer_) {
      wl_pointer_destroy(w.pointer_);
      w.pointer_ = nullptr;
      // A destroyed pointer sends no leave event, so its state is cleared by hand.
      w.pointerInside_ = false;
    }
    if (keyboard && !w.keyboard_) {
      w.keyboard_ = wl_seat_get_keyboard(seat);
      wl_keyboard_add_listener(w.keyboard_, &WaylandListeners::kKeyboard, data);
    } else if (!keyboard && w.keyboard_) {
      wl_keyboard_destroy(w.keyboard_);
      w.keyboard_ = nullptr;
      // No release will arrive for a key still held, which would otherwise go on repeating.
      w.repeatAt_ = 0;
    }
  }

  // The pointer over the window's own surface (the decorations' surfaces
  // are libdecor's).
  static void PointerEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface,
                           wl_fixed_t x, wl_fixed_t y) {
    WaylandBackend& w = Of(data);
    // A surface already destroyed on this side arrives as null, which would equal surface_ while
    // no window is open.
    if (!surface || surface != w.surface_) return;
    w.pointerInside_ = true;
    // Setting the cursor needs the serial of the latest entry.
    w.pointerSerial_ = serial;
    w.overPicture_ = -1;  // the compositor forgets the cursor at every entry
    w.PointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
  }

  static void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface* surface) {
    WaylandBackend& w = Of(data);
    if (surface == w.surface_) w.pointerInside_ = false;
  }

  // Motion events name no surface, so pointerInside_ decides whether they belong to the window.
  // Coordinates are fixed point with 8 fraction bits: 2560 is 10.0.
  static void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    WaylandBackend& w = Of(data);
    if (w.pointerInside_) w.PointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
  }

  static void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t time, uint32_t button,
                            uint32_t state) {
    WaylandBackend& w = Of(data);
    const int number = ButtonNumber(button);
    if (!w.pointerInside_ || number < 0) return;
    InputEvent e;
    e.kind =
        state == WL_POINTER_BUTTON_STATE_PRESSED ? InputKind::kButtonDown : InputKind::kButtonUp;
    e.button = static_cast<uint8_t>(number);
    // 1500 ms become 1500000000 ns. The protocol leaves the clock's base undefined, and its 32
    // bits wrap after about 49.7 days.
    e.stampNanos = static_cast<uint64_t>(time) * 1000000ull;  // the compositor stamps milliseconds
    w.QueueEvent(e);
  }

  static void Keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    WaylandBackend& w = Of(data);
    // The descriptor belongs to the receiver: it is closed here for an unknown format, and by
    // TakeKeymap otherwise.
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
      close(fd);
      return;
    }
    w.keys_.TakeKeymap(fd, size);
  }

  // Keys let go after the focus has left are not reported, so held Alts, a half-typed compose
  // sequence and the repeat all end here.
  static void KeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) {
    WaylandBackend& w = Of(data);
    w.keys_.ReleaseAll();
    w.repeatAt_ = 0;
  }

  static void KeyEvent(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    WaylandBackend& w = Of(data);
    w.playerEvent_ = true;
    if (state != WL_KEYBOARD_KEY_STATE_PRESSED) {
      w.keys_.Release(key);
      // Only the latest repeating key counts. Hold A, then B: releasing A leaves B repeating, and
      // releasing B stops it without A resuming.
      if (key == w.repeatKey_) w.repeatAt_ = 0;
      return;
    }
    w.Key(key, false);
    // A key that does not repeat, such as Shift, leaves an earlier key's repeat running. With the
    // default delay the first repeat is due 600000000 ns from now.
    if (w.repeatRate_ > 0 && w.keys_.Repeats(key)) {
      w.repeatKey_ = key;
      w.repeatAt_ = w.NowNanos() + static_cast<uint64_t>(w.repeatDelayMs_) * 1000000ull;
    }
  }

  // The compositor works out the modifiers. Key events never update the xkb state, so this is what
  // makes Shift or Caps Lock change later presses.
  static void Modifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                        uint32_t locked, uint32_t group) {
    Of(data).keys_.TakeModifiers(depressed, latched, locked, group);
  }

  // Replaces the defaults of 25 keys a second after 600 ms. A rate of 0 keeps KeyEvent from
  // starting a repeat.
  static void RepeatInfo(void* data, wl_keyboard*, int32_t rate, int32_t delay) {
    WaylandBackend& w = Of(data);
    w.repeatRate_ = rate;
    w.repeatDelayMs_ = delay;
  }

  static void DecorError(libdecor*, libdecor_error, const char* message) {
    std::fprintf(stderr, "%s\n", message);
    PowerOff();
  }

  static void FrameConfigure(libdecor_frame* frame, libdecor_configuration* configuration,
                             void* data) {
    WaylandBackend& w = Of(data);
    w.playerEvent_ = true;
    int width = 0;
    int height = 0;
    // False means the compositor leaves the size to the window; 0 by 0 passes that on to
    // Configure.
    if (!libdecor_configuration_get_content_size(configuration, frame, &width, &height)) {
      width = height = 0;
    }
    libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
    libdecor_configuration_get_window_state(configuration, &state);
    // The state is a set of bits, so full screen is tested by mask: the window may be active at
    // the same time.
    w.Configure(width, height, (state & LIBDECOR_WINDOW_STATE_FULLSCREEN) != 0);
    // Taken from the members after Configure has run, because the local width and height may still
    // be 0.
    libdecor_state* committed = libdecor_state_new(w.width_, w.height_);
    libdecor_frame_commit(frame, committed, configuration);
    libdecor_state_free(committed);
    w.UpdateCursor();
    // The acknowledgement, and the frame libdecor drew for the new state in
    // its synchronised subsurfaces, take effect only with a commit of the
    // window's surface. When no picture can go now (the frame before is
    // not shown yet), the surface is committed with what it has: a screen
    // that never changes again would otherwise keep them back for ever, and
    // a compositor just started may never show such a window at all.
    if (!w.ShowPending()) wl_surface_commit(w.surface_);
  }

  // Nothing is closed here: the request joins the input queue behind events already waiting.
  static void FrameClose(libdecor_frame*, void* data) {
    InputEvent quit;
    quit.kind = InputKind::kQuit;
    Of(data).QueueEvent(quit);
  }

  // libdecor asks for this when its decorations changed, since its synchronised subsurfaces appear
  // only with the parent's commit.
  static void FrameCommit(libdecor_frame*, void* data) {
    WaylandBackend& w = Of(data);
    if (w.surface_) wl_surface_commit(w.surface_);
  }
};

const wl_registry_listener WaylandListeners::kRegistry = {ListenerBodies::Global,
                                                          ListenerBodies::GlobalRemove};

// Mode and scale are applied as they arrive, so the "done" event has no work. The two null slots,
// name and description, exist from version 4, above the 2 bound.
const wl_output_listener WaylandListeners::kOutput = {
    [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
       int32_t) { Ignore(); },
    ListenerBodies::OutputMode,
    [](void*, wl_output*) { Ignore(); },
    ListenerBodies::OutputScale,
    nullptr,
    nullptr,
};

const wl_seat_listener WaylandListeners::kSeat = {
    ListenerBodies::Capabilities,
    [](void*, wl_seat*, const char*) { Ignore(); },
};

// The null slot belongs to a version above the 5 that Global binds.
const wl_pointer_listener WaylandListeners::kPointer = {
    ListenerBodies::PointerEnter,
    ListenerBodies::PointerLeave,
    ListenerBodies::PointerMotion,
    ListenerBodies::PointerButton,
    [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) { Ignore(); },  // axis
    [](void*, wl_pointer*) { Ignore(); },                                  // frame
    [](void*, wl_pointer*, uint32_t) { Ignore(); },                        // axis source
    [](void*, wl_pointer*, uint32_t, uint32_t) { Ignore(); },              // axis stop
    [](void*, wl_pointer*, uint32_t, int32_t) { Ignore(); },               // axis discrete
    nullptr,
};

// The ignored enter event lists the keys already down, so a key held while the window gains focus
// types nothing.
const wl_keyboard_listener WaylandListeners::kKeyboard = {
    ListenerBodies::Keymap,
    [](void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) { Ignore(); },
    ListenerBodies::KeyboardLeave,
    ListenerBodies::KeyEvent,
    ListenerBodies::Modifiers,
    ListenerBodies::RepeatInfo,
};

// The surface inherits the compositor's version 4, which has only these two events.
const wl_surface_listener WaylandListeners::kSurface = {
    [](void* data, wl_surface* s, wl_output* o) { ListenerBodies::SurfaceEnter(data, s, o, true); },
    [](void* data, wl_surface* s, wl_output* o) {
      ListenerBodies::SurfaceEnter(data, s, o, false);
    },
};

const wl_callback_listener WaylandListeners::kFrameShown = {ListenerBodies::FrameShown};

const wp_fractional_scale_v1_listener WaylandListeners::kFractionalScale = {
    ListenerBodies::PreferredScale};

// libdecor's tables end in reserved slots, left empty.
libdecor_interface WaylandListeners::decor = [] {
  libdecor_interface i{};
  i.error = ListenerBodies::DecorError;
  return i;
}();

libdecor_frame_interface WaylandListeners::frame = [] {
  libdecor_frame_interface i{};
  i.configure = ListenerBodies::FrameConfigure;
  i.close = ListenerBodies::FrameClose;
  i.commit = ListenerBodies::FrameCommit;
  return i;
}();

}  // namespace platform
