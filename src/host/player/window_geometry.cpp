/*
 * Fits the 4:3 picture into a window, picks a starting scale, and turns window pixels into the
 * picture units in which pointer moves are queued.
 */
#include "host/player/window_geometry.h"

#include <algorithm>

namespace platform {

PictureRect PictureRectIn(int windowWidth, int windowHeight) {
  PictureRect r;
  if (windowWidth <= 0 || windowHeight <= 0) return r;
  // Compares the shapes without dividing: 1000 x 600 gives 3000 >= 2400, so the height stays 600,
  // the width becomes 800 and x is 100.
  if (windowWidth * 3 >= windowHeight * 4) {
    r.height = windowHeight;
    r.width = std::min(windowWidth, (windowHeight * 8 + 3) / 6);  // 4/3, rounded
  } else {
    r.width = windowWidth;
    r.height = std::min(windowHeight, (windowWidth * 6 + 4) / 8);  // 3/4, rounded
  }
  r.x = (windowWidth - r.width) / 2;
  r.y = (windowHeight - r.height) / 2;
  return r;
}

int DefaultWindowScale(int desktopWidth, int desktopHeight) {
  // For a 1920 x 1080 desktop both divisions round down to 2.
  const int byWidth = desktopWidth * 9 / (10 * kPictureUnitsWide);
  const int byHeight = desktopHeight * 9 / (10 * kPictureUnitsHigh);
  return std::max(1, std::min(byWidth, byHeight));
}

PicturePoint WindowToPicture(const PictureRect& picture, int x, int y) {
  PicturePoint p;
  if (picture.width <= 0 || picture.height <= 0) return p;
  // The added half aims at the pixel's centre.
  p.x = (x + 0.5 - picture.x) * kPictureUnitsWide / picture.width;
  p.y = (y + 0.5 - picture.y) * kPictureUnitsHigh / picture.height;
  return p;
}

void QueuePointerMove(InputQueue& q, WindowView& view, PicturePoint p) {
  if (view.pointerKnown && view.pointer == p) return;
  view.pointerKnown = true;
  view.pointer = p;
  InputEvent e;
  e.kind = InputKind::kPointerMove;
  e.x = p.x;
  e.y = p.y;
  // Only the newest entry may be replaced; a move queued before a click keeps its place.
  if (!q.Empty()) {
    InputEvent& last = q.events[(q.head + q.count - 1) % kInputQueueCapacity];
    if (last.kind == InputKind::kPointerMove) {
      last = e;
      return;
    }
  }
  q.Push(e);
}

}  // namespace platform
