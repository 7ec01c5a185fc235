// Two games storing best times in one folder at the same moment: each record
// is merged into ALTES as it stands when it is stored, under the folder's
// lock, so no record of either game is lost.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "file_system_faults.h"
#include "scratch_directory.h"
#include "store/saved_files.h"
#include "store_records.h"

namespace {

using Holders = std::vector<std::pair<int, std::pair<int, std::string>>>;  // level, holder
using TwoGames = InScratchDirectory;

struct Win {
  int level;
  uint16_t time;
  const char* name;
};

// Both games have opened ALTES for update (their boxes are up, their players
// typing) before either stores: the second to store must not drop the first.
TEST_F(TwoGames, ARecordMergesIntoTheTableAsItStandsWhenStored) {
  const struct {
    const char* what;
    Win first, second;
    Holders after;
  } cases[] = {
      {"other levels",
       {9, 40, "Bruno"},
       {10, 30, "Alice"},
       {{9, {40, "Bruno"}}, {10, {30, "Alice"}}}},
      {"the same level, the later faster",
       {10, 30, "Bruno"},
       {10, 20, "Alice"},
       {{10, {20, "Alice"}}}},
      {"the same level, the later slower",
       {10, 30, "Bruno"},
       {10, 40, "Alice"},
       {{10, {30, "Bruno"}}}},
      {"the same level and time", {10, 30, "Bruno"}, {10, 30, "Alice"}, {{10, {30, "Bruno"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("ALTES");
    ASSERT_TRUE(StoreRecord(10, 50, "Old"));
    BestTimesFile first, second;
    RecordTable firstShown, secondShown;
    ASSERT_TRUE(OpenBestTimesForUpdate(second, secondShown));
    ASSERT_TRUE(OpenBestTimesForUpdate(first, firstShown));
    StoreBestTime(first, c.first.level, EntryOf(c.first.time, c.first.name), firstShown);
    StoreBestTime(second, c.second.level, EntryOf(c.second.time, c.second.name), secondShown);
    CloseBestTimes(first);
    CloseBestTimes(second);
    for (const auto& [level, holder] : c.after) EXPECT_EQ(StoredHolder(level), holder) << level;
    RecordTable stored;
    ReadBestTimesForDisplay(stored);
    for (int level = 1; level <= 10; ++level)
      EXPECT_EQ(Holder(secondShown, level), Holder(stored, level)) << "the box shows the file";
  }
}

// Three rounds of two wins at once, as two games played side by side: all
// six holders stay.
TEST_F(TwoGames, SixRecordsOfTwoGamesPlayedSideBySideAllStay) {
  const Win wins[3][2] = {{{10, 31, "Alice"}, {9, 41, "Bruno"}},
                          {{8, 52, "Alice"}, {7, 62, "Bruno"}},
                          {{6, 73, "Alice"}, {5, 83, "Bruno"}}};
  for (const auto& round : wins) {
    BestTimesFile files[2];
    RecordTable tables[2];
    for (int game = 0; game < 2; ++game)
      ASSERT_TRUE(OpenBestTimesForUpdate(files[game], tables[game]));
    for (int game = 1; game >= 0; --game) {
      const Win& win = round[game];
      StoreBestTime(files[game], win.level, EntryOf(win.time, win.name), tables[game]);
      CloseBestTimes(files[game]);
    }
  }
  for (const auto& round : wins)
    for (const Win& win : round)
      EXPECT_EQ(StoredHolder(win.level), std::make_pair(int{win.time}, std::string(win.name)));
}

// ---- two processes

bool ByteWithin(int fd, int milliseconds) {
  pollfd waiting{fd, POLLIN, 0};
  char byte;
  return poll(&waiting, 1, milliseconds) == 1 && read(fd, &byte, 1) == 1;
}

// Waits for what can be seen, looking every two milliseconds, at most 30 s.
bool WaitUntil(const std::function<bool()>& seen) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!seen()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Whether the process waits for a lock that another holds.
bool WaitsForALock(pid_t pid) {
  std::ifstream locks("/proc/locks");
  const std::string own = " " + std::to_string(pid) + " ";
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") != std::string::npos && line.find(own) != std::string::npos) return true;
  return false;
}

bool Ended(pid_t pid, int& status) {
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Another game: a child process that stores one record and ends with 0 when
// the table its box shows is the one in the file. With holdPipes, its write
// stops before its new file is made to last, until released.
struct FileSystem {
  bool namelessFiles;
  bool folderLocks;
  const char* name;
};
constexpr FileSystem kNoNamelessFiles{false, true, "no nameless files"};
constexpr FileSystem kFileSystems[] = {
    {true, true, "a local disk"},
    kNoNamelessFiles,
    {false, false, "no nameless files, no lock on a folder (NFS)"},
};

pid_t OtherGame(const Win& win, const FileSystem& files, const int* holdPipes = nullptr,
                int releasePipe = -1) {
  const pid_t child = fork();
  if (child != 0) return child;
  file_system_faults::RefuseNamelessFiles(!files.namelessFiles);
  file_system_faults::RefuseFolderLocks(!files.folderLocks);
  if (holdPipes != nullptr) file_system_faults::HoldNextFsync(holdPipes[1], releasePipe);
  RecordTable shown;
  if (!StoreRecord(win.level, win.time, win.name, &shown)) _exit(2);
  RecordTable stored;
  ReadBestTimesForDisplay(stored);
  for (int level = 1; level <= 10; ++level)
    if (Holder(shown, level) != Holder(stored, level)) _exit(3);
  _exit(0);
}

std::set<std::string> NamesHere() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.insert(entry.path().filename());
  return names;
}

// One game is stopped in the middle of its write; the other, storing
// meanwhile, waits for it and then merges into what it wrote. Also where
// the file system holds no nameless file and each new file has a name, and
// where a folder cannot be locked and its lock file is locked instead.
TEST_F(TwoGames, AGameInTheMiddleOfAWriteHoldsTheOtherBack) {
  for (const FileSystem& files : kFileSystems) {
    SCOPED_TRACE(files.name);
    std::filesystem::remove("ALTES");
    ASSERT_TRUE(StoreRecord(1, 500, "Old"));
    int held[2], release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t alice = OtherGame({10, 40, "Alice"}, files, held, release[0]);
    ASSERT_TRUE(ByteWithin(held[0], 30000)) << "Alice's write never began";
    const pid_t bruno = OtherGame({9, 30, "Bruno"}, files);
    int brunoStatus = 0;
    bool brunoEnded = false;
    ASSERT_TRUE(WaitUntil([&] {
      brunoEnded = Ended(bruno, brunoStatus);
      return brunoEnded || WaitsForALock(bruno);
    }));
    EXPECT_FALSE(brunoEnded) << "Bruno's write went on in the middle of Alice's";
    ASSERT_EQ(write(release[1], "r", 1), 1);
    int aliceStatus = 0;
    ASSERT_EQ(waitpid(alice, &aliceStatus, 0), alice);
    if (!brunoEnded) {
      ASSERT_EQ(waitpid(bruno, &brunoStatus, 0), bruno);
    }
    EXPECT_EQ(aliceStatus, 0);
    EXPECT_EQ(brunoStatus, 0);
    for (int fd : {held[0], held[1], release[0], release[1]}) close(fd);
    EXPECT_EQ(StoredHolder(10), std::make_pair(40, std::string("Alice")));
    EXPECT_EQ(StoredHolder(9), std::make_pair(30, std::string("Bruno")));
    EXPECT_EQ(StoredHolder(1), std::make_pair(500, std::string("Old")));
    EXPECT_EQ(std::filesystem::file_size("ALTES"), 510u);
    std::set<std::string> left{"ALTES"};
    if (!files.folderLocks) left.insert(".lock");
    EXPECT_EQ(NamesHere(), left);
  }
}

// Without nameless files, a game killed in the middle of its write leaves
// its new file under a name of its own; the next game to write takes it away
// (under the lock, when no other game is writing) and stores its record.
TEST_F(TwoGames, ANewFileLeftByAKilledGameGoesWithTheNextWrite) {
  ASSERT_TRUE(StoreRecord(1, 500, "Old"));
  int held[2], release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t alice = OtherGame({10, 40, "Alice"}, kNoNamelessFiles, held, release[0]);
  ASSERT_TRUE(ByteWithin(held[0], 30000)) << "Alice's write never began";
  kill(alice, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(alice, &status, 0), alice);
  for (int fd : {held[0], held[1], release[0], release[1]}) close(fd);
  const std::set<std::string> left = NamesHere();
  ASSERT_EQ(left.size(), 2u) << "the killed game's new file";
  EXPECT_EQ(StoredHolder(1), std::make_pair(500, std::string("Old")));

  file_system_faults::RefuseNamelessFiles(true);
  EXPECT_TRUE(StoreRecord(9, 30, "Bruno"));
  file_system_faults::RefuseNamelessFiles(false);
  EXPECT_EQ(StoredHolder(9), std::make_pair(30, std::string("Bruno")));
  EXPECT_EQ(NamesHere(), std::set<std::string>{"ALTES"});
}

}  // namespace
