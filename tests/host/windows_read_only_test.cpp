// Windows' read-only attribute, which binds every account there: such a file
// is read and never written, even where the system would let an
// administrator pass (wine run as root).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/os/os_files.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowsFiles, AReadOnlyFileIsReadButNeverWritten) {
  test_support::ScratchDirectory scratch("host_os_test");
  std::ofstream("kept", std::ios::binary) << "old";
  fs::permissions("kept", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(os::PlaceOf("", "kept"), os::Place::kProtected);
  const uint8_t bytes[] = {1, 2, 3};
  EXPECT_EQ(os::WriteFileContent("", "kept", bytes, sizeof bytes), os::Written::kNothing);
  os::File file;
  EXPECT_TRUE(os::OpenForReading("kept", os::Links::kNever, file));
  char read[3];
  EXPECT_TRUE(os::ReadWhole(file, read, sizeof read));
  EXPECT_EQ(std::string(read, 3), "old");
  os::Close(file);
  fs::permissions("kept", fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
