// The graphics library's own settings, shared by its drawing and text parts.
#pragma once

#include <cstdint>

namespace graphics::detail {

struct GraphicsState {
  int viewLeft = 0, viewTop = 0, viewRight = 639, viewBottom = 479;
  int x = 0, y = 0;  // current position, viewport-relative
  int colour = 15;
  int fillPattern = 1;  // kSolidFill
  int fillColour = 15;
  int writeMode = 0;  // kCopyPut
  int lineThickness = 1;
  int lineStyle = 0;  // kSolidLine; every style is drawn solid
  unsigned linePattern = 0xFFFF;
  int font = 0;  // 0 until a font is chosen: the small font then serves
  int textSize = 1;
  int userMultX = 1, userDivX = 1, userMultY = 1, userDivY = 1;
  int justifyH = 0, justifyV = 2;
};

GraphicsState& State();

// Plots one pixel at screen coordinates in a colour and write mode; nothing
// outside the screen.
void PlotScreen(int x, int y, int colour, int writeMode);
// Whether a screen pixel exists in the current mode.
bool OnScreen(int x, int y);
// Sets the screen pixels x1..x2 (inclusive, either order) of row y, cut at the
// screen's edges, in one colour and write mode.
void PlotSpan(int x1, int x2, int y, int colour, int writeMode);

// The drawing settings a mode set leaves: a full-screen viewport of the
// current mode and every default of GraphicsState.
void ResetSettings();

// What the set-up calls recorded; kept apart from the drawing settings because
// a mode set does not forget them.
struct SetupRecord {
  char windowTitle[256] = {};  // code page 437, NUL-terminated
};

SetupRecord& Setup();

}  // namespace graphics::detail
