#include "scratch_directory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "game/game_settings.h"
#include "machine/game_files.h"
#include "screen/colour_table.h"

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
