/*
 * Lays out input in advance and runs the program against it. Plan collects steps stamped with its
 * running time, and GameRun resets the program's global state on construction. Play then hands the
 * steps to the scripted machine, runs the program and reports how it ended.
 */
#include "game_run.h"

#include <filesystem>
#include <string>

#include "bgi/graphics.h"
#include "game/clock.h"
#include "lang/edition_select.h"
#include "pc/cp437.h"
#include "records/colour_table.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"
#include "shell/colours_changed.h"
#include "shell/start_up.h"

namespace {

// How long a click's button stays down.
constexpr double kClickHoldMs = 80;

// Every record the program keeps for the whole run, as at power-on.
void FreshRecords(const char* edition) {
  // These records outlive a GameRun, so without the resets a second run in the same process would
  // begin with what the first left behind.
  SelectEditionForTests(edition);
  GameSettings = DefaultGameSettings();
  ResetColourTable();
  ColoursChanged = false;
  graphics::ResetGraphicsState();
  ResetGameRecords();
  ResetClockRecords();
  ResetPlayingField();
  FreeImages();
}

}  // namespace

void Plan::Key(uint8_t cp437Code, double then) {
  Add(Step{now_, Kind::kKey, 0, 0, platform::kLeft, cp437Code});
  now_ += then;
}

void Plan::Type(std::string_view utf8, double gap) {
  std::string cp437;
  platform::Utf8ToCp437(utf8, cp437);
  for (char c : cp437) Key(static_cast<uint8_t>(c), gap);
}

void Plan::MoveTo(int x, int y, double then) {
  Add(Step{now_, Kind::kMove, x, y});
  now_ += then;
}

// The time moves on from the press, not from the release. At 1000 with the default, the press
// falls at 1000, the release at 1080 and the next input at 1320; a `then` below 80 puts the next
// input before the release.
void Plan::Click(int x, int y, platform::MouseButton button, double then) {
  Add(Step{now_, Kind::kMove, x, y});
  Add(Step{now_, Kind::kPress, 0, 0, button});
  Add(Step{now_ + kClickHoldMs, Kind::kRelease, 0, 0, button});
  now_ += then;
}

// Adds no release, so within the plan the button stays down until a later Click of the same
// button.
void Plan::Press(platform::MouseButton button, double then) {
  Add(Step{now_, Kind::kPress, 0, 0, button});
  now_ += then;
}

// Steps go over in the order they were added, which a short Click can make differ from time order.
void Plan::Schedule(platform::ScriptedBackend& machine) const {
  for (const Step& s : steps_) {
    switch (s.kind) {
      case Kind::kKey:
        machine.Key(s.at, s.code);
        break;
      case Kind::kMove:
        machine.MoveTo(s.at, s.x, s.y);
        break;
      case Kind::kPress:
        machine.Press(s.at, s.button);
        break;
      case Kind::kRelease:
        machine.Release(s.at, s.button);
        break;
    }
  }
}

GameRun::GameRun(const char* edition, SavedFiles saved) {
  if (saved == SavedFiles::kForget) ForgetSavedFiles();
  FreshRecords(edition);
}

RunEnd GameRun::Play(const Plan& plan, double graceMs) {
  plan.Schedule(machine());
  machine().endGraceNanos = static_cast<uint64_t>(graceMs * 1e6);
  // Two of the endings arrive as exceptions; any other exception passes through to the caller.
  try {
    RunProgram();
    return RunEnd::kReturned;
  } catch (const platform::ScriptEnded&) {
    return RunEnd::kWaitingForInput;
  } catch (const platform::ProgramExit&) {
    return RunEnd::kExited;
  }
}

void ForgetSavedFiles() {
  // A missing file is no error here: remove just returns false.
  for (const char* name : {"NIVELL", "COLORS", "ALTES"}) std::filesystem::remove(name);
}
