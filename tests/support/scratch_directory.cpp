/*
 * Moves the whole process into a newly made temporary directory, and on destruction goes back to
 * the earlier one before deleting it.
 */
#include "support/scratch_directory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace test_support {

ScratchDirectory::ScratchDirectory(const char* prefix) : home_(fs::current_path()) {
  // mkdtemp replaces the six X's in place, so afterwards the string holds the real directory's
  // name.
  std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
  path_ = pattern;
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
