// Windows' read-only attribute, which binds every account there: the game
// reads such a file and never opens it for update, even where the system
// would let an administrator pass (wine run as root).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/os/file_calls.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using host::os::OpenFor;

TEST(WindowsFileCalls, AReadOnlyFileIsReadButNeverOpenedForUpdate) {
  test_support::ScratchDirectory scratch("host_os_test");
  std::ofstream("kept", std::ios::binary) << "old";
  fs::permissions("kept", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(host::os::MayWrite("kept"));
  EXPECT_TRUE(host::os::MayWrite("missing"));
  int reading = host::os::OpenRegularFile("kept", OpenFor::kReading);
  int update = host::os::OpenRegularFile("kept", OpenFor::kUpdate);
  EXPECT_GE(reading, 0);
  EXPECT_LT(update, 0);
  host::os::CloseFile(reading);
  host::os::CloseFile(update);
  fs::permissions("kept", fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
