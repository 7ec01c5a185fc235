/*
 * Parses a picture from text, one row a line, and reports the first problem with its line number.
 * ReadPictureFile loads the whole file, hands it to ParsePicture and puts the path before the
 * error.
 */
#include "picture_text.h"

#include <fstream>
#include <iterator>

namespace dss {

namespace {

// Capitals A to F give -1, so the parser rejects them.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string AtLine(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

std::string ParsePicture(std::string_view text, Picture& picture) {
  Picture parsed;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final newline leaves the text empty and ends the loop, so it adds no extra line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    // Skipped lines have already been counted, so reported numbers match the file.
    if (line.empty() || line.front() == '#') continue;

    // The first pixel row fixes the width that later rows must match.
    if (parsed.height == 0) {
      if (line.size() > static_cast<size_t>(kMaxSide)) return AtLine(lineNumber, "row too long");
      parsed.width = static_cast<int>(line.size());
    } else if (line.size() != static_cast<size_t>(parsed.width)) {
      return AtLine(lineNumber, "row of " + std::to_string(line.size()) + " pixels, expected " +
                                    std::to_string(parsed.width));
    }
    // Tested before the row is added, so exactly kMaxSide rows pass and the next one fails.
    if (parsed.height == kMaxSide) return AtLine(lineNumber, "too many rows");
    for (size_t x = 0; x < line.size(); ++x) {
      const int value = HexValue(line[x]);
      if (value < 0) {
        return AtLine(lineNumber, "'" + std::string(1, line[x]) + "' at column " +
                                      std::to_string(x + 1) + " is not a colour index 0-9, a-f");
      }
      parsed.pixels.push_back(static_cast<uint8_t>(value));
    }
    ++parsed.height;
  }
  if (parsed.height == 0) return "no pixel rows";
  // Assigned only once everything has parsed, so the caller's picture is unchanged after an error.
  picture = std::move(parsed);
  return "";
}

std::string ReadPictureFile(const std::string& path, Picture& picture) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": cannot be read";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string error = ParsePicture(text, picture);
  return error.empty() ? error : path + ": " + error;
}

}  // namespace dss
