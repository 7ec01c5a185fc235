#include "support/scratch_directory.h"

#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace test_support {

ScratchDirectory::ScratchDirectory(const char* prefix) : home_(fs::current_path()) {
  // A name no other test run has taken: create_directory is false for one
  // that exists.
  std::random_device random;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const fs::path candidate = fs::temp_directory_path() /
                               (std::string(prefix) + "_" + std::to_string(random() % 100000000u));
    if (fs::create_directory(candidate)) path_ = candidate;
  }
  if (path_.empty()) throw std::runtime_error("no scratch directory");
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::replace);
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code passed, a failed cleanup step does not throw out of the destructor.
  std::error_code ignored;
  fs::current_path(home_, ignored);
  // A test may have taken its own write permission away to protect a file.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDirectory::CopyImageFiles(const fs::path& from) const {
  for (const char* name : {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"}) {
    fs::copy_file(from / name, path_ / name, fs::copy_options::overwrite_existing);
  }
}

}  // namespace test_support
