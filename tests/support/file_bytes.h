// Whole files as strings of bytes, for the tests that prepare or read the
// saved files.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

std::string ReadFile(const std::filesystem::path& p);  // empty when it cannot be read
void WriteFile(const std::filesystem::path& p, const std::string& bytes);

}  // namespace test_support
