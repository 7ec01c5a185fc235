// The viewport's origin and the current position.
#include "bgi/graphics.h"
#include "bgi/graphics_state.h"

namespace graphics {

using detail::State;

// Clipping is never on: the rectangle only places the origin. As a viewport
// change does, the position goes to the new origin.
void SetViewPort(int x1, int y1, int x2, int y2, int /*clip*/) {
  State().viewLeft = x1;
  State().viewTop = y1;
  State().viewRight = x2;
  State().viewBottom = y2;
  State().x = 0;
  State().y = 0;
}

void MoveTo(int x, int y) {
  State().x = x;
  State().y = y;
}

void MoveRel(int dx, int dy) {
  State().x += dx;
  State().y += dy;
}

int GetX() {
  return State().x;
}
int GetY() {
  return State().y;
}

}  // namespace graphics
