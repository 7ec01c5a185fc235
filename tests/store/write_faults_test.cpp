// What is left of a saved file when its write meets a link, a FIFO, a full
// disk or a missing folder: the old file, or none, or the new one whole.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
#include "store_records.h"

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
  return StoreRecord(2, 44, "Cy");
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

// A link in a saved file's place is never read through, to a file or a
// FIFO: every reading finds no file, the opening for update gives the
// defaults and puts an empty ALTES in the link's place, and no target is ever
// opened (the kernel tells of every opening).
TEST_F(WriteFaults, ALinkInASavedFilesPlaceIsNeverOpened) {
  ASSERT_EQ(mkdir("elsewhere", 0755), 0);
  Bytes privateTable(533, 0);  // ten entries of time 0 and empty names, and more
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "links to FIFOs" : "links to files");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const struct {
      const char* name;
      Bytes bytes;
    } targets[] = {{"NIVELL", kCustomBytes}, {"COLORS", Bytes(48, 9)}, {"ALTES", privateTable}};
    for (const auto& target : targets) {
      const std::string at = std::string("elsewhere/") + target.name;
      fs::remove(at);
      fs::remove(target.name);
      if (fifo) {
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
      } else {
        PutFile(at.c_str(), target.bytes);
      }
      ASSERT_GE(inotify_add_watch(watch, at.c_str(), IN_OPEN | IN_ACCESS | IN_MODIFY), 0);
      ASSERT_EQ(symlink(at.c_str(), target.name), 0);
    }
    alarm(30);  // a FIFO opened for reading would wait for ever
    GameSettings = kCustom;
    ReadSettings();
    EXPECT_EQ(GameSettings.level, 10);
    ColourSchemeFile colours;
    EXPECT_FALSE(OpenColourScheme(colours));
    CloseColourScheme(colours);
    EXPECT_EQ(StoredTimeOfLevelB(), kNoTime);
    BestTimesFile update;
    RecordTable table;
    ASSERT_TRUE(OpenBestTimesForUpdate(update, table));
    EXPECT_EQ(Holder(table, 1), std::make_pair(9999, std::string("-")));
    CloseBestTimes(update);
    EXPECT_TRUE(IsRegular("ALTES"));
    EXPECT_TRUE(FileBytes("ALTES").empty());
    alarm(0);
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "a link's target was opened";
    close(watch);
    if (!fifo) {
      EXPECT_EQ(FileBytes("elsewhere/ALTES"), privateTable);
    }
  }
}

// A link to nowhere gives way to the new table, never making its target.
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

// Runs what() in a child process as the given user, group and extra group;
// its result, or 100 and more when the child could not be run so.
int AsUser(uid_t user, gid_t group, gid_t extraGroup, const std::function<int()>& what) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(1, &extraGroup) != 0 || setgid(group) != 0 || setuid(user) != 0) _exit(100);
    _exit(what());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 101;
  return WEXITSTATUS(status);
}

struct Owner {
  uid_t user;
  gid_t group;
  mode_t mode;
  bool operator==(const Owner&) const = default;
};

Owner OwnerOf(const char* path) {
  struct stat info;
  if (lstat(path, &info) != 0) return {0, 0, 0};
  return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

void PutOwnedFile(const char* path, const Bytes& bytes, const Owner& owner) {
  PutFile(path, bytes);
  ASSERT_EQ(chown(path, owner.user, owner.group), 0);
  ASSERT_EQ(chmod(path, owner.mode), 0);
}

constexpr uid_t kPlayer = 65534;

// Started once as root (as with sudo) in the player's folder, the game keeps
// the files and folders it writes there the player's: the old files their
// owner, group and mode, the new ones the folder's owner; the player's later
// records and boards are still saved.
TEST_F(WriteFaults, RootLeavesThePlayersFilesThePlayers) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  ASSERT_EQ(chmod(".", 0755), 0);
  ASSERT_EQ(mkdir("home", 0755), 0);
  ASSERT_EQ(chown("home", kPlayer, kPlayer), 0);
  ASSERT_EQ(mkdir("home/zandovelix", 0700), 0);
  ASSERT_EQ(chown("home/zandovelix", kPlayer, kPlayer), 0);
  PutOwnedFile("home/zandovelix/NIVELL", kCustomBytes, {kPlayer, kPlayer, 0640});
  ASSERT_EQ(chdir("home/zandovelix"), 0);
  ASSERT_TRUE(StoreRecord(1, 500, "Old"));  // the player's first record, as root
  ASSERT_EQ(chdir("../.."), 0);
  ASSERT_EQ(chown("home/zandovelix/ALTES", kPlayer, kPlayer), 0);
  ASSERT_EQ(chmod("home/zandovelix/ALTES", 0600), 0);

  std::strcpy(Folders.saved, "home/zandovelix/");
  GameSettings = DefaultGameSettings();
  WriteSettings();
  SaveColourScheme();
  ASSERT_TRUE(StoreRecord(2, 44, "Root"));
  std::strcpy(Folders.saved, "home/.local/share/zandovelix/");  // made now, by root
  WriteSettings();

  EXPECT_EQ(OwnerOf("home/zandovelix/NIVELL"), (Owner{kPlayer, kPlayer, 0640}));
  EXPECT_EQ(OwnerOf("home/zandovelix/ALTES"), (Owner{kPlayer, kPlayer, 0600}));
  EXPECT_EQ(OwnerOf("home/zandovelix/COLORS").user, kPlayer);
  EXPECT_EQ(OwnerOf("home/zandovelix/COLORS").group, kPlayer);
  for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/zandovelix",
                           "home/.local/share/zandovelix/NIVELL"}) {
    EXPECT_EQ(OwnerOf(made).user, kPlayer) << made;
  }
  const int failures = AsUser(kPlayer, kPlayer, kPlayer, [] {
    std::strcpy(Folders.saved, "home/zandovelix/");
    GameSettings = kCustom;
    WriteSettings();
    const bool stored = StoreRecord(3, 33, "Pia");
    std::strcpy(Folders.saved, "home/.local/share/zandovelix/");
    WriteSettings();
    return stored ? 0 : 1;
  });
  EXPECT_EQ(failures, 0) << "1: the player's record was not stored, 100+: could not drop root";
  EXPECT_EQ(FileBytes("home/zandovelix/NIVELL"), kCustomBytes);
  EXPECT_EQ(FileBytes("home/.local/share/zandovelix/NIVELL"), kCustomBytes);
  std::strcpy(Folders.saved, "home/zandovelix/");
  EXPECT_EQ(StoredHolder(3), std::make_pair(33, std::string("Pia")));
  EXPECT_EQ(StoredHolder(2), std::make_pair(44, std::string("Root")));
}

// In a folder shared by a group (mode 2775), another member's exit and record
// rewrite the owner's files without taking them from their owner.
TEST_F(WriteFaults, InASharedFolderTheFilesKeepTheirOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  constexpr uid_t kOwner = 5001, kMember = 5002;
  constexpr gid_t kShared = 4242;
  ASSERT_EQ(chmod(".", 0755), 0);
  ASSERT_EQ(mkdir("shared", 0775), 0);
  ASSERT_EQ(chown("shared", 0, kShared), 0);
  ASSERT_EQ(chmod("shared", 02775), 0);
  PutOwnedFile("shared/NIVELL", kCustomBytes, {kOwner, kShared, 0664});
  std::strcpy(Folders.saved, "shared/");
  ASSERT_TRUE(StoreRecord(1, 500, "Old"));
  ASSERT_EQ(chown("shared/ALTES", kOwner, kShared), 0);
  ASSERT_EQ(chmod("shared/ALTES", 0664), 0);

  const int failures = AsUser(kMember, kMember, kShared, [] {
    GameSettings = DefaultGameSettings();
    WriteSettings();
    return StoreRecord(2, 44, "Cy") ? 0 : 1;
  });
  EXPECT_EQ(failures, 0) << "1: the member's record was not stored, 100+: could not drop root";
  EXPECT_EQ(OwnerOf("shared/NIVELL"), (Owner{kOwner, kShared, 0664}));
  EXPECT_EQ(OwnerOf("shared/ALTES"), (Owner{kOwner, kShared, 0664}));
  EXPECT_EQ(FileBytes("shared/NIVELL"), (Bytes{10, 10, 10, 10, 0, 1}));
  EXPECT_EQ(StoredHolder(2), std::make_pair(44, std::string("Cy")));
  EXPECT_EQ(StoredHolder(1), std::make_pair(500, std::string("Old")));
  EXPECT_EQ(NamesIn("shared"), (std::set<std::string>{"NIVELL", "ALTES"}));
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

// With no room for a second copy, a file that is there gets its record
// written over its start, as in place: the board chosen and the record the
// box showed are kept, in a table of 510 bytes as in one followed by a hole
// of 2 GiB. A file that is not there is not made, and an empty ALTES (as a
// win that was no record leaves it) has no room for the table either.
TEST_F(OnAFullDisk, AFileThatIsThereGetsItsRecordInPlace) {
  const Bytes kLevelJBytes{10, 10, 10, 10, 0, 1};
  for (const uint64_t hole : {uint64_t{0}, uint64_t{2} << 30}) {
    SCOPED_TRACE(hole);
    for (const auto& entry : fs::directory_iterator("full")) fs::remove(entry.path());
    GameSettings = kCustom;
    WriteSettings();
    ASSERT_TRUE(StoreRecord(1, 500, "Old"));
    fs::resize_file("full/ALTES", 510 + hole);
    Fill();

    GameSettings = DefaultGameSettings();
    WriteSettings();
    EXPECT_EQ(FileBytes("full/NIVELL"), kLevelJBytes);
    SaveColourScheme();
    EXPECT_FALSE(fs::exists("full/COLORS"));
    RecordTable shown;
    ASSERT_TRUE(StoreRecord(2, 44, "Cy", &shown));
    EXPECT_EQ(Holder(shown, 2), std::make_pair(44, std::string("Cy")));
    EXPECT_EQ(StoredHolder(2), std::make_pair(44, std::string("Cy")));
    EXPECT_EQ(StoredHolder(1), std::make_pair(500, std::string("Old")));
    EXPECT_EQ(fs::file_size("full/ALTES"), 510 + hole);
    EXPECT_EQ(NamesIn("full"), (std::set<std::string>{"filler", "NIVELL", "ALTES"}));
  }

  fs::remove("full/NIVELL");
  fs::remove("full/ALTES");
  Fill();
  WriteSettings();
  EXPECT_FALSE(fs::exists("full/NIVELL"));
  ASSERT_TRUE(StoreRecordOfCy());
  EXPECT_TRUE(FileBytes("full/ALTES").empty());
  EXPECT_EQ(StoredTimeOfLevelB(), kNoTime);
}

// With room, a table followed by a hole is replaced by the table alone: the
// hole is never copied.
TEST_F(WriteFaults, AHoleAfterTheTableIsNeverCopied) {
  ASSERT_TRUE(StoreRecord(1, 500, "Old"));
  fs::resize_file("ALTES", 510 + (uint64_t{2} << 30));
  ASSERT_TRUE(StoreRecordOfCy());
  EXPECT_EQ(fs::file_size("ALTES"), 510u);
  struct stat info;
  ASSERT_EQ(stat("ALTES", &info), 0);
  EXPECT_LE(info.st_blocks * 512, 8192);
  EXPECT_EQ(StoredHolder(1), std::make_pair(500, std::string("Old")));
  EXPECT_EQ(StoredTimeOfLevelB(), 44);
}

}  // namespace
