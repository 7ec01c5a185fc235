// Every saved-file test runs in a fresh, empty current directory of its own,
// starting from the built-in settings and colours.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "support/scratch_directory.h"

using Bytes = std::vector<uint8_t>;

class InScratchDirectory : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<test_support::ScratchDirectory> scratch_;
};

Bytes FileBytes(const char* name);  // empty when the file cannot be read
void PutFile(const char* name, const Bytes& bytes);
bool Exists(const char* name);
bool DirectoryIsEmpty();

// Runs failures() as an unprivileged player, for whom permissions bind: as
// root in a child process that has given up root. Its result, or 100 and
// more when the child could not be run so.
int FailuresAsAPlayer(const std::function<int()>& failures);
