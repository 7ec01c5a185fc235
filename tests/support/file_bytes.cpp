/*
 * Copies whole files to and from strings in binary mode, so no byte is translated; writing
 * replaces the earlier contents.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace test_support {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace test_support
