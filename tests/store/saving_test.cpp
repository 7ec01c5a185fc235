#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "pc/power_switch.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "scratch_directory.h"
#include "store/saved_files.h"

namespace {

using Saving = InScratchDirectory;

std::array<int, 5> Fields(const BoardSettings& s) {
  return {s.width, s.height, s.level, s.mines, s.ranked};
}

// Failed savings of COLORS and ALTES are silent and leave NIVELL working.
TEST_F(Saving, AFailureInOneFileLeavesTheOthersWorking) {
  // A directory of the same name cannot be opened for writing, not even by root, so permissions
  // play no part in the failure.
  ASSERT_EQ(mkdir("COLORS", 0755), 0);
  ASSERT_EQ(mkdir("ALTES", 0755), 0);
  SaveColourScheme();
  BestTimesFile update;
  RecordTable table;
  ASSERT_FALSE(OpenBestTimesForUpdate(update, table));

  const BoardSettings custom{23, 19, 0, 200, 0};
  GameSettings = custom;
  WriteSettings();
  // Puts other values in place, so that the custom board can only come back from NIVELL.
  GameSettings = DefaultGameSettings();
  ReadSettings();
  EXPECT_EQ(Fields(GameSettings), Fields(custom));

  ASSERT_TRUE(std::filesystem::remove("ALTES"));
  EXPECT_TRUE(OpenBestTimesForUpdate(update, table));
  CloseBestTimes(update);
  EXPECT_TRUE(Exists("ALTES"));
}

// SIGKILL alone cannot be caught; after the others the child is expected to exit with status 0.
const int kSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGKILL};

std::set<std::string> NamesHere() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.insert(entry.path().filename());
  return names;
}

struct Saver {
  const char* file;
  std::function<void(int)> save;  // one of two versions by the round's parity
  std::function<bool()> restoredOneOfThem;
};

// The program is switched off at arbitrary moments while it saves over and
// over, by each of the signals that end it; every time, the file holds one
// whole record. A caught signal lets the write end and leaves no other file
// behind; a kill may leave the unnamed new file, which the next write takes
// away.
TEST_F(Saving, SwitchingOffWhileSavingNeverLeavesAHalfWrittenFile) {
  const BoardSettings boards[2] = {{39, 27, 1, 210, 1}, {12, 11, 0, 100, 0}};
  const Saver savers[] = {
      {"NIVELL",
       [&](int round) {
         GameSettings = boards[round % 2];
         WriteSettings();
       },
       [&] {
         GameSettings = {};
         ReadSettings();
         return Fields(GameSettings) == Fields(boards[0]) ||
                Fields(GameSettings) == Fields(boards[1]);
       }},
      {"ALTES",
       [](int round) {
         // A faster time each round, from 9000 down, so that every round writes.
         if (round == 0) std::filesystem::remove("ALTES");
         BestTimesFile file;
         RecordTable table;
         if (!OpenBestTimesForUpdate(file, table)) return;
         BestTime entry = table.entries[3];
         entry.time = static_cast<uint16_t>(9000 - round % 9000);
         StoreBestTime(file, 4, entry, table);
         CloseBestTimes(file);
       },
       [] {
         RecordTable table;
         ReadBestTimesForDisplay(table);
         return table.entries[3].time <= 9000;
       }},
      {"COLORS",
       [](int round) {
         ColourTable[5] = {static_cast<uint8_t>(round % 2), 1, 2};
         SaveColourScheme();
       },
       [] {
         ColourTable[5] = {9, 9, 9};
         ColourSchemeFile file;
         if (!OpenColourScheme(file)) return false;
         ApplyOfferedColourScheme(file);
         CloseColourScheme(file);
         return ColourTable[5].red < 2 && ColourTable[5].green == 1;
       }},
  };
  for (const Saver& saver : savers) {
    SCOPED_TRACE(saver.file);
    for (const std::string& name : NamesHere()) std::filesystem::remove(name);
    for (int attempt = 0; attempt < 40; ++attempt) {
      saver.save(0);
      int ready[2];
      ASSERT_EQ(pipe(ready), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        platform::InstallPowerSwitch();
        for (int round = 0;; ++round) {
          saver.save(round);
          if (round == 0) (void)!write(ready[1], "r", 1);
        }
      }
      char byte;
      ASSERT_EQ(read(ready[0], &byte, 1), 1);
      close(ready[0]);
      close(ready[1]);
      usleep(static_cast<useconds_t>(attempt * 53 % 700));
      const int signal = kSignals[attempt % 4];
      kill(child, signal);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (signal == SIGKILL) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
      } else {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "signal " << signal << ", status " << status;
        ASSERT_EQ(NamesHere(), std::set<std::string>{saver.file}) << "attempt " << attempt;
      }
      ASSERT_TRUE(saver.restoredOneOfThem()) << "attempt " << attempt;
    }
  }
}

}  // namespace
