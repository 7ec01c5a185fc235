// A fresh, empty current directory for one test, left and removed again when
// the test is over, so that saved files never land anywhere else.
#pragma once

#include <filesystem>

namespace test_support {

class ScratchDirectory {
 public:
  explicit ScratchDirectory(const char* prefix);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Copies NORMAL.DSS, TITOL.DSS and BANDERA.DSS from a folder into it.
  void CopyImageFiles(const std::filesystem::path& from) const;

 private:
  std::filesystem::path home_;
  std::filesystem::path path_;
};

}  // namespace test_support
