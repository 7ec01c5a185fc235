// One run of the whole program on the scripted machine, from start-up, with
// the player's input laid out in advance on a time line.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/scripted/scripted_backend.h"

// The player's input as a time line in virtual milliseconds. Each call puts
// its input at the present moment and then moves the moment on.
class Plan {
 public:
  double Now() const { return now_; }
  void Pause(double ms) { now_ += ms; }

  void Key(uint8_t cp437Code, double then = 150);
  // One keystroke per character, typed at a person's pace; characters that
  // code page 437 lacks are left out.
  void Type(std::string_view utf8, double gap = 130);
  void MoveTo(int x, int y, double then = 100);
  // Pressed and held for a moment as a hand holds it, then released.
  void Click(int x, int y, platform::MouseButton button = platform::kLeft, double then = 320);
  void Press(platform::MouseButton button, double then = 40);

  // Puts the time line into a machine's script.
  void Schedule(platform::ScriptedBackend& machine) const;

 private:
  enum class Kind : uint8_t { kKey, kMove, kPress, kRelease };
  struct Step {
    double at;
    Kind kind;
    int x = 0, y = 0;
    platform::MouseButton button = platform::kLeft;
    uint8_t code = 0;
  };
  void Add(Step step) { steps_.push_back(step); }

  std::vector<Step> steps_;
  double now_ = 0;
};

enum class RunEnd : uint8_t {
  kWaitingForInput,  // the script ran out while the program waited: its screen is up
  kReturned,         // the program ended through the menu
  kExited,           // the program stopped with an exit code
};

enum class SavedFiles : uint8_t { kForget, kKeep };

// A fresh machine and fresh game records for one run of one edition, as a
// first run unless the saved files of the run before are kept. The screen
// stays readable after the run until the next one starts.
class GameRun {
 public:
  explicit GameRun(const char* edition, SavedFiles saved = SavedFiles::kForget);
  // Runs the program with the plan's input. The script counts as used up
  // `graceMs` after its last input.
  RunEnd Play(const Plan& plan, double graceMs = 2000);
  platform::ScriptedBackend& machine() { return machine_.backend(); }

 private:
  platform::ScriptedMachine machine_;
};

// The saved files of the current directory back to none.
void ForgetSavedFiles();
