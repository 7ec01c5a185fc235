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

#include "host/player/picture_scaler.h"
#include "host/player/player_backend.h"
#include "host/player/shown_frame.h"
#include "host/player/window_geometry.h"
#include "pc/backend.h"

namespace platform {

class WebBackend final : public PlayerBackend {
 public:
  bool CanOpenDisplay() override { return true; }
  bool HasPointer() override { return true; }
  void OpenScreen(const char* title) override;
  void CloseScreen() override;
  uint64_t NowNanos() override;
  bool PollEvents(InputQueue& queue) override;
  bool WaitEvents(InputQueue& queue, uint64_t deadlineNanos) override;
  void SleepUntil(uint64_t deadlineNanos) override;
  void WriteStdout(const char* utf8, size_t size) override;
  void Beep() override;
  bool InstalledPicturesFolder(char* path, size_t size) override;
  bool PlayerFilesFolder(char* path, size_t size) override;
  bool ShowFatalMessage(const char* utf8Title, const char* utf8Text) override;
  // The page shows what the game prints in a box of its own: no terminal
  // reads the standard output.
  bool StdoutIsTerminal() override { return false; }
  [[noreturn]] void Exit(int code) override;

 private:
  bool ScreenShown() const override { return screenOpen_; }
  void ShowWholeFrame() override { DrawAll(); }
  void ShowFrameRows(int first, int last) override { DrawRows(first, last, -1, -1); }
  void ShowFrameChange(const ChangedRows& changed) override {
    DrawRows(changed.first, changed.last, changed.firstColumn, changed.lastColumn);
  }
  bool TakeEvents(InputQueue& queue);
  void Resize(int width, int height);
  void DrawAll();
  // Frame rows firstRow..lastRow, of which columns firstColumn..lastColumn
  // changed (all of them when firstColumn < 0).
  void DrawRows(int firstRow, int lastRow, int firstColumn, int lastColumn);

  bool screenOpen_ = false;
  WindowView view_;
  // The canvas's pixels in the page's byte order (red first).
  std::vector<uint32_t> canvas_;
  PictureScaler scaler_;
};

}  // namespace platform
