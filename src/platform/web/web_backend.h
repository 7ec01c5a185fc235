// The backend for the browser: the page's canvas, its pointer and keyboard
// events, Web Audio for the bell, and folders kept in IndexedDB. The page
// script (web/page.js) sets the page up; web_library.js holds the calls the
// backend makes into it.
//
//   static platform::WebBackend page;
//   platform::SetBackend(&page);
//
// Callers may rely on:
// - Every wait yields to the browser until an event arrives or the deadline
//   passes (under Asyncify); a wait with no deadline sets no timer, so
//   nothing runs while the page is idle.
// - The picture fills the canvas at the largest 4:3 size, drawn through the
//   same sharp scaler as the desktop window, in the canvas's device pixels.
// - Input is taken in arrival order and only while the queue has room for it:
//   nothing is dropped.
// - The installed pictures are in /pictures/ and the player's files in
//   /saved/, a folder the page keeps in IndexedDB.
// - Exit() shows the end of the game on the page and stops for good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/picture_scaler.h"
#include "platform/shown_frame.h"
#include "platform/window_geometry.h"

namespace platform {

class WebBackend final : public Backend {
 public:
  bool CanOpenDisplay() override { return true; }
  bool HasPointer() override { return true; }
  void OpenScreen(const char* title) override;
  void CloseScreen() override;
  void Present(const ComposedFrame& frame) override;
  uint64_t NowNanos() override;
  TimeOfDay LocalTime() override;
  bool PollEvents(InputQueue& queue) override;
  bool WaitEvents(InputQueue& queue, uint64_t deadlineNanos) override;
  void SleepUntil(uint64_t deadlineNanos) override;
  void WriteStdout(const char* utf8, size_t size) override;
  void Beep() override;
  bool CanAllocate(size_t bytes) override;
  bool InstalledPicturesFolder(char* path, size_t size) override;
  bool PlayerFilesFolder(char* path, size_t size) override;
  void ShowFatalMessage(const char* utf8Title, const char* utf8Text) override;
  [[noreturn]] void Exit(int code) override;

 private:
  bool TakeEvents(InputQueue& queue);
  void Resize(int width, int height);
  void DrawAll();
  // Frame rows firstRow..lastRow, of which columns firstColumn..lastColumn
  // changed (all of them when firstColumn < 0).
  void DrawRows(int firstRow, int lastRow, int firstColumn, int lastColumn);

  bool screenOpen_ = false;
  WindowView view_;
  // The last frame shown, kept to draw again after a resize.
  ShownFrame shown_;
  // The canvas's pixels in the page's byte order (red first).
  std::vector<uint32_t> canvas_;
  PictureScaler scaler_;
};

}  // namespace platform
