// What the two players' backends (the desktop window and the page's canvas)
// do alike: a frame is shown by the rows it changed, the time of day comes
// from the host's clock, and the memory check tries an allocation.
//
// Callers may rely on:
// - Present() does nothing while the screen is not shown or for an empty
//   frame; otherwise it keeps the frame in shown_ and asks for the whole of
//   it to be drawn (the first frame, or one of another size) or for the rows
//   it changed, and for nothing when it changed none.
// - LocalTime() reads the local wall clock; a leap second reads as 59.
// - CanAllocate() says whether a block of that size can be had now, by
//   taking it and giving it back.
#pragma once

#include <cstddef>

#include "host/player/shown_frame.h"
#include "pc/backend.h"

namespace platform {

class PlayerBackend : public Backend {
 public:
  void Present(const ComposedFrame& frame) final;
  TimeOfDay LocalTime() final;
  bool CanAllocate(size_t bytes) final;

 protected:
  // Whether a frame can be shown now (the window or the canvas is open).
  virtual bool ScreenShown() const = 0;
  // Draws the whole of shown_, or the screen rows showing its rows
  // first..last, and sends them to the screen.
  virtual void ShowWholeFrame() = 0;
  virtual void ShowFrameRows(int first, int last) = 0;
  // The rows and the columns a frame changed; a backend that can send part of
  // a row sends only those columns.
  virtual void ShowFrameChange(const ChangedRows& changed) {
    ShowFrameRows(changed.first, changed.last);
  }

  // The last frame shown, kept to draw again after a resize or an expose.
  ShownFrame shown_;
};

}  // namespace platform
