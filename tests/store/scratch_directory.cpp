#include "scratch_directory.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "game/game_settings.h"
#include "screen/colour_table.h"

void InScratchDirectory::SetUp() {
  home_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "store_test_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  scratch_ = pattern;
  std::filesystem::current_path(scratch_);
  GameSettings = DefaultGameSettings();
  ResetColourTable();
}

void InScratchDirectory::TearDown() {
  std::filesystem::current_path(home_);
  std::error_code ignored;
  std::filesystem::permissions(scratch_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(scratch_, ignored);
}

Bytes FileBytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutFile(const char* name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const char* name) {
  return std::filesystem::exists(name);
}

bool DirectoryIsEmpty() {
  return std::filesystem::is_empty(std::filesystem::current_path());
}
