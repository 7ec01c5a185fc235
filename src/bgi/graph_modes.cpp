// Driver detection, mode sets and the drawing settings that go with them.
#include <cstring>

#include "bgi/graphics.h"
#include "bgi/graphics_state.h"
#include "pc/backend.h"
#include "pc/video.h"

namespace graphics {

using detail::State;

namespace {

bool IsGraphicsMode(int mode) {
  return mode == kVgaLo || mode == kVgaHi;
}

}  // namespace

void DetectGraph(int& driver, int& mode) {
  if (platform::HasBackend() && platform::CurrentBackend().CanOpenDisplay()) {
    driver = kVgaDriver;
    mode = kVgaHi;
  } else {
    driver = kDetectFailed;
    mode = 0;
  }
}

// The driver and both fonts are built into the library: registering them has
// nothing to do, and nothing remembers that it was done.
void RegisterBGIdriver() {}

void RegisterBGIfont(int) {}

void SetGraphWindowTitle(const char* cp437Title) {
  char* title = detail::Setup().windowTitle;
  const size_t capacity = sizeof detail::Setup().windowTitle;
  if (cp437Title == nullptr) cp437Title = "";
  std::strncpy(title, cp437Title, capacity - 1);
  title[capacity - 1] = '\0';
}

// The driver and path are accepted as they are: the only driver is built in.
void InitGraph(int /*driver*/, int mode, const char* /*path*/) {
  if (!IsGraphicsMode(mode)) return;
  SetGraphMode(mode);
  platform::CurrentBackend().OpenScreen(detail::Setup().windowTitle);
}

void CloseGraph() {
  platform::SetVideoMode(platform::kTextMode);
  detail::ResetSettings();
  platform::CurrentBackend().CloseScreen();
}

int GetGraphMode() {
  return platform::Video().mode;
}

void SetGraphMode(int mode) {
  if (!IsGraphicsMode(mode)) return;
  platform::SetVideoMode(mode);  // clears, loads the default palette, hides the pointer
  detail::ResetSettings();
}

void ClearDevice() {
  platform::ClearFramebuffer();
  State().x = 0;
  State().y = 0;
  platform::MarkDirty();
}

void SetLineStyle(int style, unsigned pattern, int thickness) {
  if (thickness != kNormWidth && thickness != kThickWidth) return;
  State().lineStyle = style;
  State().linePattern = pattern;
  State().lineThickness = thickness;
}

void SetFillStyle(int pattern, int colour) {
  State().fillPattern = pattern;
  State().fillColour = colour & 15;
}

void SetColor(int colour) {
  State().colour = colour & 15;
}

int GetColor() {
  return State().colour;
}

void SetWriteMode(int mode) {
  State().writeMode = mode == kXorPut ? kXorPut : kCopyPut;
}

}  // namespace graphics
