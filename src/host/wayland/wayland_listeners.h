// The compositor's events for WaylandBackend: the listener tables its
// objects are given, friends of the backend so they can update it.
#pragma once

#include <libdecor.h>
#include <wayland-client.h>

#include "fractional-scale-v1-client-protocol.h"
#include "host/wayland/wayland_backend.h"

namespace platform {

struct WaylandListeners {
  static const wl_registry_listener kRegistry;
  static const wl_output_listener kOutput;
  static const wl_seat_listener kSeat;
  static const wl_pointer_listener kPointer;
  static const wl_keyboard_listener kKeyboard;
  static const wl_surface_listener kSurface;
  static const wl_callback_listener kFrameShown;
  static const wp_fractional_scale_v1_listener kFractionalScale;
  // libdecor takes these without const.
  static libdecor_interface decor;
  static libdecor_frame_interface frame;
};

}  // namespace platform
