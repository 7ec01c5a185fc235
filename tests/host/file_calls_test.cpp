#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/os/os_files.h"
#include "support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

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

class FileCalls : public ::testing::Test {
 protected:
  test_support::ScratchDirectory scratch_{"host_os_test"};
};

TEST_F(FileCalls, EveryByteIsReadAsItIs) {
  Put("bytes", kAwkwardBytes);
  os::File file;
  ASSERT_TRUE(os::OpenForReading("bytes", os::Links::kNever, file));
  std::string read(kAwkwardBytes.size(), '?');
  EXPECT_TRUE(os::ReadWhole(file, read.data(), read.size()));
  EXPECT_EQ(read, kAwkwardBytes);
  char past = 0;
  EXPECT_FALSE(os::ReadWhole(file, &past, 1)) << "read past the end";
  EXPECT_TRUE(os::Close(file));
  EXPECT_EQ(file.handle, -1);
}

TEST_F(FileCalls, EachPlaceIsToldApart) {
  fs::create_directory("folder");
  Put("file", "x");
  os::File file;
  EXPECT_FALSE(os::OpenForReading("folder", os::Links::kFollow, file));
  EXPECT_FALSE(os::OpenForReading("missing", os::Links::kFollow, file));
  EXPECT_EQ(os::PlaceOf("", "missing"), os::Place::kFree);
  EXPECT_EQ(os::PlaceOf("", "folder"), os::Place::kProtected);
  EXPECT_EQ(os::PlaceOf("", "file"), os::Place::kWritableFile);
  EXPECT_TRUE(os::CreateEmptyFile("", "new"));
  EXPECT_TRUE(fs::is_regular_file("new"));
  EXPECT_EQ(fs::file_size("new"), 0u);
}

// A player's folder with letters beyond ASCII, made by the game at its first
// write, and a file replaced there once its reader has closed it (Windows
// renames nothing over an open file).
TEST_F(FileCalls, AFileIsReplacedWholeInAFolderOfAnyName) {
  const std::string folder = "J\xc3\xb6rg/\xe3\x82\xb2\xe3\x83\xbc\xe3\x83\xa0/";
  ASSERT_TRUE(os::MakeFolder(folder.c_str()));
  ASSERT_TRUE(fs::is_directory(Utf8Path(folder)));
  EXPECT_TRUE(os::MakeFolder(folder.c_str())) << "a folder that is there";
  Put(Utf8Path(folder + "ALTES"), "old content");

  os::File reader;
  ASSERT_TRUE(os::OpenForReading((folder + "ALTES").c_str(), os::Links::kNever, reader));
  char first[3];
  ASSERT_TRUE(os::ReadWhole(reader, first, sizeof first));
  os::Close(reader);
  const auto* bytes = reinterpret_cast<const uint8_t*>(kAwkwardBytes.data());
  EXPECT_EQ(os::WriteFileContent(folder.c_str(), "ALTES", bytes, kAwkwardBytes.size()),
            os::Written::kReplaced);
  EXPECT_EQ(BytesOf(Utf8Path(folder + "ALTES")), kAwkwardBytes);
  for (const auto& entry : fs::directory_iterator(Utf8Path(folder))) {
    EXPECT_EQ(entry.path().filename(), "ALTES") << "left beside it";
  }
}

}  // namespace
