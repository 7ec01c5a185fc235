// Where the 4:3 picture lies in the window, and how big the window starts.
// Both graphics modes fill the same 4:3 area, as a VGA monitor showed them;
// the pointer is tracked in picture units, 640 x 480 for the whole picture.
#pragma once

#include "pc/input_event.h"

namespace platform {

constexpr int kPictureUnitsWide = 640;
constexpr int kPictureUnitsHigh = 480;

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The largest 4:3 rectangle inside a window of this size, centred; the rest
// of the window shows black bars.
PictureRect PictureRectIn(int windowWidth, int windowHeight);

// The largest whole multiple of 640 x 480 that fits in 90% of the desktop,
// and at least 1.
int DefaultWindowScale(int desktopWidth, int desktopHeight);

struct PicturePoint {
  double x = 0;
  double y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// The window as the input sees it: its size in window coordinates, and the
// pointer position last handed to the input queue.
struct WindowView {
  int width = 0;
  int height = 0;
  bool pointerKnown = false;
  PicturePoint pointer;
  bool dropNextText = false;  // the key just pressed types no text of its own
};

// Queues a move of the pointer to p. A move right after another move
// replaces it: nothing reads the position in between, so the queue keeps room
// for what matters. A position the queue already has (a click where the
// pointer rests) is no move: the mouse model would mark the screen changed,
// and the present that follows, showing nothing new, would hold back the
// drawing of the click for a refresh.
void QueuePointerMove(InputQueue& q, WindowView& view, PicturePoint p);

// The centre of window pixel (x, y) in picture units; outside the picture
// the result lies outside 0-640 x 0-480 (the mouse model clamps it).
PicturePoint WindowToPicture(const PictureRect& picture, int x, int y);

}  // namespace platform
