#include "host/os/file_calls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using host::os::OpenFor;

// A picture file's bytes hold 0x1A, which a read in text mode takes for the
// end of the file, and CR LF, which it turns into LF.
const std::string kAwkwardBytes = std::string("ab\x1a\r\ncd\0ef", 10);

fs::path Utf8Path(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string BytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct Content {
  std::string bytes;
};

bool FillWith(int fd, void* context) {
  const std::string& bytes = static_cast<Content*>(context)->bytes;
  return host::os::WriteWhole(fd, bytes.data(), bytes.size());
}

bool FailAfterHalf(int fd, void* context) {
  const std::string& bytes = static_cast<Content*>(context)->bytes;
  host::os::WriteWhole(fd, bytes.data(), bytes.size() / 2);
  return false;
}

class FileCalls : public ::testing::Test {
 protected:
  test_support::ScratchDirectory scratch_{"host_os_test"};
};

TEST_F(FileCalls, EveryByteIsReadAsItIsWhereverItStands) {
  Put("bytes", kAwkwardBytes);
  int fd = host::os::OpenRegularFile("bytes", OpenFor::kReading);
  ASSERT_GE(fd, 0);
  std::string read(kAwkwardBytes.size(), '?');
  EXPECT_TRUE(host::os::ReadWhole(fd, read.data(), read.size()));
  EXPECT_EQ(read, kAwkwardBytes);
  char past = 0;
  EXPECT_FALSE(host::os::ReadWhole(fd, &past, 1)) << "read past the end";
  char tail[8] = {};
  EXPECT_EQ(host::os::ReadAt(fd, tail, sizeof tail, 3), 7);
  EXPECT_EQ(std::string(tail, 7), kAwkwardBytes.substr(3));
  EXPECT_EQ(host::os::ReadAt(fd, tail, sizeof tail, kAwkwardBytes.size()), 0);
  EXPECT_TRUE(host::os::CloseFile(fd));
  EXPECT_EQ(fd, -1);
}

TEST_F(FileCalls, OnlyRegularFilesOpenAndCreatingNeedsAFreeName) {
  fs::create_directory("folder");
  Put("file", "x");
  EXPECT_LT(host::os::OpenRegularFile("folder", OpenFor::kReading), 0);
  EXPECT_LT(host::os::OpenRegularFile("missing", OpenFor::kReading), 0);
  EXPECT_LT(host::os::OpenRegularFile("file", OpenFor::kCreating), 0);
  EXPECT_FALSE(host::os::IsRegularFile("folder"));
  EXPECT_TRUE(host::os::IsRegularFile("file"));
  int fd = host::os::OpenRegularFile("new", OpenFor::kCreating);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(host::os::WriteWhole(fd, kAwkwardBytes.data(), kAwkwardBytes.size()));
  EXPECT_TRUE(host::os::CloseFile(fd));
  EXPECT_EQ(BytesOf("new"), kAwkwardBytes);
}

// A player's folder with letters beyond ASCII, made by the game at its first
// write, and a replacement while the old file is still being read.
TEST_F(FileCalls, AFileIsReplacedWholeInAFolderOfAnyName) {
  const std::string folder = "J\xc3\xb6rg/\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0/";
  host::os::MakeFolders(folder.c_str());
  ASSERT_TRUE(fs::is_directory(Utf8Path(folder)));
  const std::string target = folder + "ALTES";
  const std::string spare = folder + ".ALTES.new";
  Put(Utf8Path(target), "old content");

  int old = host::os::OpenRegularFile(target.c_str(), OpenFor::kUpdate);
  ASSERT_GE(old, 0);
  char first[3];
  ASSERT_TRUE(host::os::ReadWhole(old, first, sizeof first));
  host::os::CloseFile(old);
  Content content{kAwkwardBytes};
  ASSERT_TRUE(
      host::os::ReplaceWhole(folder.c_str(), target.c_str(), spare.c_str(), FillWith, &content));
  EXPECT_EQ(BytesOf(Utf8Path(target)), kAwkwardBytes);
  EXPECT_FALSE(fs::exists(Utf8Path(spare)));

  Content half{"never whole"};
  EXPECT_FALSE(
      host::os::ReplaceWhole(folder.c_str(), target.c_str(), spare.c_str(), FailAfterHalf, &half));
  EXPECT_EQ(BytesOf(Utf8Path(target)), kAwkwardBytes) << "a failed write changed the file";
  EXPECT_FALSE(fs::exists(Utf8Path(spare))) << "a failed write left its new file";
}

TEST_F(FileCalls, MakingFoldersThatAreThereChangesNothing) {
  host::os::MakeFolders("a/b/");
  Put("a/b/file", "x");
  host::os::MakeFolders("a/b/");
  EXPECT_EQ(BytesOf("a/b/file"), "x");
}

}  // namespace
