#include "scratch_directory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "pc/services/game_files.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "support/file_bytes.h"

void InScratchDirectory::SetUp() {
  scratch_ = std::make_unique<test_support::ScratchDirectory>("store_test");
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

int FailuresAsAPlayer(const std::function<int()>& failures) {
  if (geteuid() != 0) return failures();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(100);
    _exit(failures());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 101;
  return WEXITSTATUS(status);
}
