// What is left of a saved file when its write meets a link, a FIFO, a full
// disk or a missing folder: the old file, or none, or the new one whole.
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "pc/services/game_files.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "records/record_table.h"
#include "scratch_directory.h"
#include "store/saved_files.h"

namespace fs = std::filesystem;

namespace {

using WriteFaults = InScratchDirectory;

const BoardSettings kCustom{15, 12, 0, 26, 0};
const Bytes kCustomBytes{15, 12, 0, 26, 0, 0};

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

bool IsRegular(const char* name) {
  struct stat info;
  return lstat(name, &info) == 0 && S_ISREG(info.st_mode);
}

// A ranked win's record: level B in 44 seconds, with the name "Cy".
bool StoreRecordOfCy() {
  BestTimesFile file;
  RecordTable table;
  if (!OpenBestTimesForUpdate(file, table)) return false;
  BestTime& entry = table.entries[1];
  entry.time = 44;
  entry.name[0] = 2;
  entry.name[1] = 'C';
  entry.name[2] = 'y';
  ComplementName(entry.name);
  StoreBestTimes(file, table);
  CloseBestTimes(file);
  return true;
}

uint16_t StoredTimeOfLevelB() {
  RecordTable table;
  ReadBestTimesForDisplay(table);
  return table.entries[1].time;
}

struct Writer {
  const char* file;
  std::function<void()> write;
  size_t size;  // of what it writes into an empty place
};

const Writer kWriters[] = {
    {"NIVELL",
     [] {
       GameSettings = kCustom;
       WriteSettings();
     },
     6},
    {"COLORS", [] { SaveColourScheme(); }, 48},
    {"ALTES", [] { ASSERT_TRUE(StoreRecordOfCy()); }, 510},
};

TEST_F(WriteFaults, ASavedFileThatIsALinkIsReplacedNotWrittenThrough) {
  ASSERT_EQ(mkdir("elsewhere", 0755), 0);
  const Bytes target(510, 7);  // a table of ten times 1799 and names of 7 characters
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.file);
    const std::string linked = std::string("elsewhere/") + writer.file;
    PutFile(linked.c_str(), target);
    ASSERT_EQ(symlink(linked.c_str(), writer.file), 0);
    writer.write();
    EXPECT_EQ(FileBytes(linked.c_str()), target);
    EXPECT_TRUE(IsRegular(writer.file));
    EXPECT_EQ(FileBytes(writer.file).size(), writer.size);
  }
  EXPECT_EQ(StoredTimeOfLevelB(), 44);
  EXPECT_EQ(NamesIn("."), (std::set<std::string>{"elsewhere", "NIVELL", "COLORS", "ALTES"}));
}

// A link that points nowhere is not followed: the game writes no file at the
// link's target; the link itself gives way to the new table.
TEST_F(WriteFaults, ALinkToNowhereGivesWayToTheNewTable) {
  ASSERT_EQ(symlink("elsewhere/ALTES", "ALTES"), 0);
  ASSERT_TRUE(StoreRecordOfCy());
  EXPECT_TRUE(IsRegular("ALTES"));
  EXPECT_EQ(StoredTimeOfLevelB(), 44);
  EXPECT_EQ(NamesIn("."), std::set<std::string>{"ALTES"});
}

// A FIFO would hold the game until someone wrote into it: it counts as no
// file for every reading, and ALTES cannot be had for update.
TEST_F(WriteFaults, AFifoInASavedFilesPlaceIsNoSavedFile) {
  for (const char* name : {"NIVELL", "COLORS", "ALTES"}) ASSERT_EQ(mkfifo(name, 0644), 0);
  alarm(30);  // a reading that waits on a FIFO ends the test instead of holding it
  GameSettings = kCustom;
  ReadSettings();
  EXPECT_EQ(GameSettings.level, 10);
  ColourSchemeFile colours;
  EXPECT_FALSE(OpenColourScheme(colours));
  CloseColourScheme(colours);
  EXPECT_EQ(StoredTimeOfLevelB(), kNoTime);
  EXPECT_FALSE(StoreRecordOfCy());
  EXPECT_TRUE(fs::is_fifo("ALTES"));

  GameSettings = kCustom;
  WriteSettings();
  EXPECT_EQ(FileBytes("NIVELL"), kCustomBytes);
  alarm(0);
}

// Reading never makes the player's folder; the first write makes it and its
// missing parents, for the player alone.
TEST_F(WriteFaults, ThePlayersFolderIsMadeAtTheFirstWrite) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.file);
    const std::string folder = std::string("home/") + writer.file + "/share/zandovelix/";
    ASSERT_LT(folder.size(), sizeof Folders.saved);
    folder.copy(Folders.saved, folder.size());
    Folders.saved[folder.size()] = '\0';
    ReadSettings();
    ColourSchemeFile colours;
    EXPECT_FALSE(OpenColourScheme(colours));
    EXPECT_EQ(StoredTimeOfLevelB(), kNoTime);
    EXPECT_FALSE(fs::exists(folder));

    writer.write();
    EXPECT_EQ(FileBytes((folder + writer.file).c_str()).size(), writer.size);
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{writer.file});
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
}

TEST_F(WriteFaults, AWriteProtectedSettingsOrColoursFileIsLeftAsItWas) {
  PutFile("NIVELL", kCustomBytes);
  const Bytes scheme(48, 9);
  PutFile("COLORS", scheme);
  ASSERT_EQ(chmod("NIVELL", 0444), 0);
  ASSERT_EQ(chmod("COLORS", 0444), 0);
  ASSERT_EQ(chmod(".", 0777), 0);  // the player may make files in the directory
  const int failures = FailuresAsAPlayer([] {
    GameSettings = DefaultGameSettings();
    WriteSettings();
    SaveColourScheme();
    return 0;
  });
  EXPECT_EQ(failures, 0) << "100+: could not drop root";
  EXPECT_EQ(FileBytes("NIVELL"), kCustomBytes);
  EXPECT_EQ(FileBytes("COLORS"), scheme);
  EXPECT_EQ(NamesIn("."), (std::set<std::string>{"NIVELL", "COLORS"}));
}

// A tiny file system of its own, filled to the last byte; skipped where
// mounting is not allowed.
class OnAFullDisk : public InScratchDirectory {
 protected:
  void SetUp() override {
    InScratchDirectory::SetUp();
    ASSERT_EQ(mkdir("full", 0755), 0);
    if (mount("tmpfs", "full", "tmpfs", 0, "size=8k") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    }
    mounted_ = true;
    std::strcpy(Folders.saved, "full/");
  }
  void TearDown() override {
    if (mounted_) umount2("full", MNT_DETACH);
    InScratchDirectory::TearDown();
  }
  // Everything written before stays; nothing more fits.
  static void Fill() {
    Bytes chunk(512, 0xEE);
    std::FILE* filler = std::fopen("full/filler", "ab");
    ASSERT_NE(filler, nullptr);
    while (std::fwrite(chunk.data(), 1, chunk.size(), filler) == chunk.size()) {
    }
    std::fclose(filler);
  }
  bool mounted_ = false;
};

TEST_F(OnAFullDisk, AFailedWriteLeavesTheOldFileOrNone) {
  GameSettings = kCustom;
  WriteSettings();
  Fill();

  GameSettings = DefaultGameSettings();
  WriteSettings();
  EXPECT_EQ(FileBytes("full/NIVELL"), kCustomBytes);
  SaveColourScheme();
  EXPECT_FALSE(fs::exists("full/COLORS"));
  // The opening for update makes ALTES empty, as a win that is no record
  // does; the record that does not fit leaves it so.
  ASSERT_TRUE(StoreRecordOfCy());
  EXPECT_TRUE(FileBytes("full/ALTES").empty());
  EXPECT_EQ(StoredTimeOfLevelB(), kNoTime);
  EXPECT_EQ(NamesIn("full"), (std::set<std::string>{"filler", "NIVELL", "ALTES"}));

  std::filesystem::remove("full/NIVELL");
  Fill();
  WriteSettings();
  EXPECT_FALSE(fs::exists("full/NIVELL"));
}

}  // namespace
