// The graphics library's own settings, shared by its drawing and text parts.
#pragma once

#include <cstdint>

namespace graphics_detail {

struct GraphicsState {
  int viewLeft = 0, viewTop = 0, viewRight = 639, viewBottom = 479;
  int x = 0, y = 0;  // current position, viewport-relative
  int colour = 15;
  int fillPattern = 1;  // kSolidFill
  int fillColour = 15;
  int writeMode = 0;  // kCopyPut
  int lineThickness = 1;
  int font = 0;  // 0 until a font is chosen: the small font then serves
  int textSize = 1;
  int userMultX = 1, userDivX = 1, userMultY = 1, userDivY = 1;
  int justifyH = 0, justifyV = 2;
};

GraphicsState& State();

// Plots one pixel at viewport coordinates in the current colour and write
// mode; nothing outside the screen.
void PlotViewport(int x, int y);
// The same with screen coordinates and an explicit colour.
void PlotScreen(int x, int y, int colour, int writeMode);

}  // namespace graphics_detail
