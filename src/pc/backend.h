// The one small interface behind which the PC's hosts live: the SDL2 window
// and the browser's page for players, and the scripted backend for tests.
// The models of the hardware (video, mouse driver, keyboard buffer, console,
// bell) are shared; a backend only supplies time, input events and a place to
// show the picture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/input_event.h"

namespace platform {

struct TimeOfDay {
  uint8_t hours = 0;
  uint8_t minutes = 0;
  uint8_t seconds = 0;
  uint8_t hundredths = 0;
};

// A composed frame: 640 x height RGB pixels, the pointer already drawn in.
struct ComposedFrame {
  int width = 0;
  int height = 0;
  const uint8_t* rgb = nullptr;  // width * height * 3 bytes
  // Rows outside first..last are the same as in the frame composed before;
  // the default says any row may differ.
  int firstChangedRow = 0;
  int lastChangedRow = 1 << 30;
};

constexpr uint64_t kNoDeadline = UINT64_MAX;

class Backend {
 public:
  virtual ~Backend() = default;

  // Whether a graphics screen can be opened at all (the VGA check).
  virtual bool CanOpenDisplay() = 0;
  // Whether a pointing device exists (the mouse driver check).
  virtual bool HasPointer() = 0;

  // Opens the graphics screen (window) with a title in code page 437, and
  // closes it again. Opening twice is harmless.
  virtual void OpenScreen(const char* title) = 0;
  virtual void CloseScreen() = 0;
  // Shows a frame. Called only while the screen is open.
  virtual void Present(const ComposedFrame& frame) = 0;

  // Monotonic nanoseconds since an arbitrary start.
  virtual uint64_t NowNanos() = 0;
  virtual TimeOfDay LocalTime() = 0;

  // Appends waiting input to the queue without blocking. A scripted backend
  // also advances its virtual clock by one poll step here. Returns whether
  // anything arrived, even what brings nothing to the queue (a key whose text
  // an input method sends a moment later, a window event).
  virtual bool PollEvents(InputQueue& queue) = 0;
  // Blocks until an event arrives or NowNanos() reaches the deadline; appends
  // what arrived and returns whether anything did, as PollEvents.
  // kNoDeadline: until an event arrives (a backend may still end the wait
  // early for its own needs, such as closing a sound that has played).
  virtual bool WaitEvents(InputQueue& queue, uint64_t deadlineNanos) = 0;
  // Sleeps until NowNanos() reaches the deadline.
  virtual void SleepUntil(uint64_t deadlineNanos) = 0;

  // The process's standard output (already UTF-8).
  virtual void WriteStdout(const char* utf8, size_t size) = 0;
  // A short audible beep; silent where there is no audio.
  virtual void Beep() = 0;
  // Whether a block of that many bytes can still be had (the free-memory
  // check of start-up).
  virtual bool CanAllocate(size_t bytes) = 0;
  // Every host this program builds for has an 80286 or better; the
  // scripted backend can pretend otherwise.
  virtual bool ProcessorAtLeast80286() { return true; }
  // Where a game started outside a game folder (a folder that holds the
  // three picture files) finds the installed pictures, and where it keeps the
  // player's saved files (shared by every edition; created when asked for).
  // Each writes a folder path ending in '/' into `path` (size bytes with the
  // terminating zero) and returns false when there is no such folder or the
  // path does not fit.
  virtual bool InstalledPicturesFolder(char* path, size_t size) {
    (void)path;
    (void)size;
    return false;
  }
  virtual bool PlayerFilesFolder(char* path, size_t size) {
    (void)path;
    (void)size;
    return false;
  }
  // Shows a fatal start-up message (UTF-8 lines) in a box of the host's own
  // (the page's), for a player who sees no terminal, and returns true; false
  // where the host has none, and the game then draws the lines in its own
  // window (the desktop, where a box would need a dialog program).
  virtual bool ShowFatalMessage(const char* utf8Title, const char* utf8Text) {
    (void)utf8Title;
    (void)utf8Text;
    return false;
  }
  // Whether the standard output is a terminal, where a player reads what
  // the game prints.
  virtual bool StdoutIsTerminal() { return true; }
  // Ends the process with an exit code (the scripted backend throws
  // ProgramExit instead, so that tests regain control).
  [[noreturn]] virtual void Exit(int code) = 0;
};

// The backend in use; the models reach it through here.
void SetBackend(Backend* backend);
Backend& CurrentBackend();
bool HasBackend();

}  // namespace platform
