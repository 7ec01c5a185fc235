/*
 * Gives each store test its clean start and its end, with helpers that read, write and look for
 * files by names relative to the current directory.
 */
#include "scratch_directory.h"

#include <fstream>
#include <iterator>
#include <string>

#include "pc/services/game_files.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "support/file_bytes.h"

void InScratchDirectory::SetUp() {
  scratch_ = std::make_unique<test_support::ScratchDirectory>("store_test");
  // These are globals that outlive a test, so values left by an earlier one are replaced here.
  GameSettings = DefaultGameSettings();
  ResetColourTable();
  ResetFileFolders();
}

void InScratchDirectory::TearDown() {
  scratch_.reset();
}

Bytes FileBytes(const char* name) {
  const std::string bytes = test_support::ReadFile(name);
  return Bytes(bytes.begin(), bytes.end());
}

void PutFile(const char* name, const Bytes& bytes) {
  test_support::WriteFile(name, std::string(bytes.begin(), bytes.end()));
}

bool Exists(const char* name) {
  return std::filesystem::exists(name);
}

bool DirectoryIsEmpty() {
  return std::filesystem::is_empty(std::filesystem::current_path());
}
