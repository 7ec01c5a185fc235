// The scripted backend for tests: a virtual clock, scheduled mouse and key
// input, a framebuffer that can be read and written to PNG, and recorded
// standard output. Every poll advances the virtual clock by a fixed step;
// waits for a tick or a retrace jump to their moment, so the game's loops run
// at full speed and always the same way.
//
// When the script is used up (every event applied and the grace time passed)
// and the code under test polls for input again, the poll throws ScriptEnded.
// Only this backend throws it; no game code catches it; the test does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/backend.h"

namespace platform {

struct ScriptEnded {};

// Thrown where the program would end the process.
struct ProgramExit {
  int code;
};

enum MouseButton : uint8_t { kLeft = 0, kRight = 1, kMiddle = 2 };

class ScriptedBackend : public Backend {
 public:
  ScriptedBackend();
  ~ScriptedBackend() override;

  // Machine configuration.
  bool displayAvailable = true;
  bool pointerAvailable = true;
  bool processor80286 = true;
  size_t memoryAvailable = static_cast<size_t>(-1);
  bool stdoutTerminal = true;
  bool hostMessageBox = false;             // a box of the host's own, as the page has
  uint64_t pollStepNanos = 1000000;        // 1 ms of virtual time per poll
  uint64_t endGraceNanos = 2000000000ull;  // input polls after the last event before the end
  void SetStartTime(int hours, int minutes, int seconds, int hundredths);
  // The installed pictures' folder and the player's folder, each a path
  // ending in '/'; empty: there is none.
  std::string installedPicturesFolder;
  std::string playerFilesFolder;

  // The script. Times are virtual milliseconds since the start; events at the
  // same time keep the order in which they were added.
  void MoveTo(double ms, int x, int y);  // pixels of the mode current when applied
  void Press(double ms, MouseButton button);
  void Release(double ms, MouseButton button);
  void Click(double ms, int x, int y, MouseButton button = kLeft);  // move, press, release
  void Key(double ms, uint8_t cp437Code);
  void Type(double ms, std::string_view utf8);  // one keystroke per character in code page 437
  bool ScriptUsedUp() const { return next_ == script_.size(); }
  // When the next scripted event comes; kNoDeadline when none is left.
  uint64_t NextEventNanos() const { return ScriptUsedUp() ? kNoDeadline : script_[next_].at; }

  // Readings.
  double NowMs() const { return static_cast<double>(now_) / 1e6; }
  const std::string& Stdout() const { return stdout_; }
  struct MessageBox {
    std::string title;
    std::string text;
  };
  const std::vector<MessageBox>& MessageBoxes() const { return messageBoxes_; }
  const std::string& WindowTitle() const { return title_; }
  bool ScreenOpen() const { return screenOpen_; }
  uint64_t Presents() const { return presents_; }
  // The framebuffer through the current palette, without the pointer.
  bool WriteScreenPng(const char* path) const;

  // Backend.
  bool CanOpenDisplay() override { return displayAvailable; }
  bool HasPointer() override { return pointerAvailable; }
  void OpenScreen(const char* title) override;
  void CloseScreen() override { screenOpen_ = false; }
  void Present(const ComposedFrame& frame) override;
  uint64_t NowNanos() override { return now_; }
  TimeOfDay LocalTime() override;
  bool PollEvents(InputQueue& queue) override;
  bool WaitEvents(InputQueue& queue, uint64_t deadlineNanos) override;
  void SleepUntil(uint64_t deadlineNanos) override;
  void WriteStdout(const char* utf8, size_t size) override { stdout_.append(utf8, size); }
  void Beep() override {}
  bool CanAllocate(size_t bytes) override { return bytes <= memoryAvailable; }
  bool ProcessorAtLeast80286() override { return processor80286; }
  bool InstalledPicturesFolder(char* path, size_t size) override;
  bool PlayerFilesFolder(char* path, size_t size) override;
  bool StdoutIsTerminal() override { return stdoutTerminal; }
  bool ShowFatalMessage(const char* utf8Title, const char* utf8Text) override {
    if (hostMessageBox) messageBoxes_.push_back({utf8Title, utf8Text});
    return hostMessageBox;
  }
  [[noreturn]] void Exit(int code) override { throw ProgramExit{code}; }

 private:
  struct Scheduled {
    uint64_t at;
    InputEvent event;
  };
  void Schedule(double ms, const InputEvent& event);
  bool DeliverDue(InputQueue& queue);  // whether anything was delivered

  std::vector<Scheduled> script_;
  size_t next_ = 0;
  uint64_t now_ = 0;
  uint64_t startOfDayNanos_ = 0;
  std::string stdout_;
  std::vector<MessageBox> messageBoxes_;
  std::string title_;
  bool screenOpen_ = false;
  uint64_t presents_ = 0;
};

// A fresh machine with a scripted backend installed, for one test.
class ScriptedMachine {
 public:
  ScriptedMachine();
  ~ScriptedMachine();
  ScriptedBackend& backend() { return backend_; }
  ScriptedBackend* operator->() { return &backend_; }

 private:
  ScriptedBackend backend_;
};

}  // namespace platform
