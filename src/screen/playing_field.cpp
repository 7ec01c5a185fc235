#include "screen/playing_field.h"

#include <algorithm>
#include <iterator>

#include "bgi/graphics.h"
#include "pc/services/mouse.h"
#include "records/field_geometry.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/apply_colours.h"
#include "screen/image_files.h"

int16_t FieldLeft = 0;
int16_t FieldTop = 0;
int16_t FieldRight = 0;
int16_t FieldBottom = 0;
int16_t FieldWidth = 0;
int16_t FieldHeight = 0;
int16_t ClockDigitX[4] = {};

namespace {

constexpr int kFrameColour = 7;
constexpr int kEdgeColour = 8;
constexpr int kFrameThickness = 10;
constexpr int kStatusBarHeight = 32;
constexpr int kBoxLineThickness = 3;
constexpr int kBoxTextSize = 7;
constexpr int kCellSize = 16;

void ComputeGeometry() {
  const FieldGeometry g = FieldGeometryFor(GameSettings.width, GameSettings.height);
  FieldLeft = g.left;
  FieldTop = g.top;
  FieldRight = g.right;
  FieldBottom = g.bottom;
  FieldWidth = g.width;
  FieldHeight = g.height;
  std::copy(std::begin(g.clockDigitX), std::end(g.clockDigitX), std::begin(ClockDigitX));
}

// For 39 columns the frame runs two pixels past both screen edges; the
// library leaves out what is off the screen.
void DrawFrame() {
  const int w = FieldWidth, h = FieldHeight, t = kFrameThickness;
  graphics::SetFillStyle(graphics::kSolidFill, kFrameColour);
  graphics::Bar(-t, -kStatusBarHeight, 0, h);         // left border
  graphics::Bar(w, -kStatusBarHeight, w + t, h + t);  // right border
  graphics::Bar(-t, h, w + t, h + t);                 // bottom border
  graphics::SetFillStyle(graphics::kSolidFill, kEdgeColour);
  graphics::SetColor(kEdgeColour);
  graphics::SetLineStyle(graphics::kSolidLine, 0, graphics::kNormWidth);
  graphics::Bar(0, h, w, h);   // bottom edge line
  graphics::Line(w, 0, w, h);  // right edge line
}

// The boxes drawn over the field later rely on these without setting them.
void SetBoxDrawingSettings() {
  graphics::SetFillStyle(graphics::kSolidFill, kFrameColour);
  graphics::SetLineStyle(graphics::kSolidLine, 0, kBoxLineThickness);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, kBoxTextSize);
}

void EnterPlayingMode() {
  graphics::SetGraphMode(graphics::kVgaHi);
  ComputeGeometry();
  SetBoardViewport();
  ApplyColourTable();
  DrawFrame();
  SetBoxDrawingSettings();
}

}  // namespace

void SetBoardViewport() {
  graphics::SetViewPort(FieldLeft, FieldTop, FieldRight, FieldBottom, 0);
}

void NewGameScreen() {
  if (graphics::GetGraphMode() == graphics::kVgaHi) {
    MouseHide();
  } else {
    // The mode change has hidden the pointer already.
    EnterPlayingMode();
  }
  graphics::Bar(0, -kStatusBarHeight, FieldWidth, -1);  // the status bar, in the box fill
  graphics::PutImage(ClockDigitX[3], kCounterDigitY, DigitImages[0], graphics::kCopyPut);
  for (int c = 0; c < GameSettings.width; ++c) {
    for (int r = 0; r < GameSettings.height; ++r) {
      graphics::PutImage(kCellSize * c, kCellSize * r, TileImages[TileCovered], graphics::kCopyPut);
    }
  }
  MouseShow();
}

void ResetPlayingField() {
  FieldLeft = FieldTop = FieldRight = FieldBottom = FieldWidth = FieldHeight = 0;
  std::fill(std::begin(ClockDigitX), std::end(ClockDigitX), int16_t{0});
}
