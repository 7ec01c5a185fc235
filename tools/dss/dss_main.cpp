// The image file converter. `build` turns picture texts into an image file of
// fixed-size records; `png` shows any image file as a sheet in the built-in
// colours.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dss_block.h"
#include "host/scripted/png_file.h"
#include "icon_picture.h"
#include "picture_sheet.h"
#include "picture_text.h"

namespace {

// Goes out through Fail, so a wrong command line also ends with status 1.
constexpr const char* kUsage =
    "usage: dss build <record-bytes> <out.DSS> <picture.txt>...\n"
    "       dss png <file.DSS> <out.png> [scale [columns]]\n"
    "       dss icon <picture.txt> <background> <size> <out.png|out.inc>\n"
    "       dss icon <picture.txt> <background> <out.svg>\n"
    "  (background: the hex digits of the colours left transparent, or -)\n";

// Returns the exit status, so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "dss: %s\n", message.c_str());
  return 1;
}

// Takes decimal text within low to high, both included. On failure `value` is left alone, which is
// how the defaults in Png survive until a good number replaces them.
bool ParseCount(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  // Empty text stops at its own start and "8x" stops at the x, so both are refused. A number too
  // big for long comes back as the limit of long, which the range check then refuses.
  if (end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Gathers all the blocks in memory and opens the output last, so a picture that fails leaves an
// existing output file as it was.
int Build(int argc, char** argv) {
  int recordBytes = 0;
  // 6 bytes is what a block takes before any pixel rows: 4 of header and 2 spare at the end.
  if (argc < 5 || !ParseCount(argv[2], 6, 1 << 24, recordBytes)) return Fail(kUsage);
  dss::Bytes file;
  for (int i = 4; i < argc; ++i) {
    dss::Picture picture;
    const std::string error = dss::ReadPictureFile(argv[i], picture);
    if (!error.empty()) return Fail(error);
    const dss::Bytes block = dss::EncodeBlock(picture);
    // Equal sizes put record k at k * recordBytes. A 16 x 16 picture makes 6 + 4 * 2 * 16 = 134
    // bytes, so it needs <record-bytes> to be 134.
    if (block.size() != static_cast<size_t>(recordBytes)) {
      return Fail(std::string(argv[i]) + ": " + std::to_string(picture.width) + " x " +
                  std::to_string(picture.height) + " makes a block of " +
                  std::to_string(block.size()) + " bytes, not a record of " +
                  std::to_string(recordBytes));
    }
    file.insert(file.end(), block.begin(), block.end());
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Closing flushes what is still buffered, so the stream is tested only afterwards; a full disk
  // may not show before that.
  out.close();
  if (!out) return Fail(std::string(argv[3]) + ": cannot be written");
  return 0;
}

int Png(int argc, char** argv) {
  int scale = 8;
  int columns = 16;
  // The argument count is tested ahead of each optional argument, so argv[4] and argv[5] are read
  // only when given. ParseCount stores the scale and columns as a side effect of this condition.
  if (argc < 4 || argc > 6 || (argc > 4 && !ParseCount(argv[4], 1, 64, scale)) ||
      (argc > 5 && !ParseCount(argv[5], 1, 256, columns))) {
    return Fail(kUsage);
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) return Fail(std::string(argv[2]) + ": cannot be read");
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const dss::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<dss::Picture> pictures = dss::DecodeFile(bytes);
  if (pictures.empty()) return Fail(std::string(argv[2]) + ": holds no image block");
  const dss::RgbSheet sheet = dss::RenderSheet(pictures, scale, columns);
  if (!platform::WriteRgbPng(argv[3], sheet.width, sheet.height, sheet.rgb.data())) {
    return Fail(std::string(argv[3]) + ": cannot be written");
  }
  return 0;
}

// The icon as a C++ initialiser list of 0xAARRGGBB values, row by row, for a
// program that sets it on its window.
bool WriteIconSource(const char* path, const std::vector<uint8_t>& rgba, int size) {
  std::ofstream out(path, std::ios::trunc);
  out << "// " << size << " x " << size << " icon pixels, 0xAARRGGBB, made by dss.\n";
  // Holds "0x", eight digits, a comma and the closing null: 12 bytes.
  char value[16];
  for (size_t i = 0; i < rgba.size(); i += 4) {
    // Alpha moves from last to first: the bytes ff 00 00 80 become 0x80ff0000.
    std::snprintf(value, sizeof value, "0x%02x%02x%02x%02x,", rgba[i + 3], rgba[i], rgba[i + 1],
                  rgba[i + 2]);
    // i counts bytes, four to a pixel. At size 16, i = 60 is pixel 16 of its row and ends the
    // line.
    out << value << ((i / 4 + 1) % static_cast<size_t>(size) == 0 ? "\n" : "");
  }
  out.close();
  return static_cast<bool>(out);
}

// The text must be longer than the ending, so a bare ".svg" does not count; this also keeps the
// subtraction from wrapping below zero. Case matters.
bool EndsWith(const std::string& text, const char* end) {
  const std::string tail = end;
  return text.size() > tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "-" or hex digits, one for each colour left out.
bool ParseBackground(const std::string& text, uint16_t& mask) {
  // Bit n stands for colour n, the form MakeIcon takes: "07" gives 0x0081. A repeated digit
  // changes nothing.
  mask = 0;
  if (text == "-") return true;
  for (const char c : text) {
    const char* digits = "0123456789abcdef";
    // strchr would find the string's closing null for a zero character, hence the test on c first.
    // Capital A-F are refused.
    const char* at = c ? std::strchr(digits, c) : nullptr;
    if (!at) return false;
    mask |= static_cast<uint16_t>(1u << (at - digits));
  }
  // Empty text is an error; "-" is the way to leave no colour out.
  return !text.empty();
}

// Five arguments mean an SVG, which needs no size; six mean pixels at a given size. The output
// path is the last argument in both forms.
int Icon(int argc, char** argv) {
  uint16_t background = 0;
  if (argc < 5 || argc > 6 || !ParseBackground(argv[3], background)) return Fail(kUsage);
  dss::Picture picture;
  const std::string error = dss::ReadPictureFile(argv[2], picture);
  if (!error.empty()) return Fail(error);
  const dss::IconPicture icon = dss::MakeIcon(picture, background);
  const std::string out = argv[argc - 1];
  if (argc == 5) {
    if (!EndsWith(out, ".svg")) return Fail(kUsage);
    std::ofstream file(out, std::ios::trunc);
    file << dss::IconSvg(icon);
    file.close();
    return file ? 0 : Fail(out + ": cannot be written");
  }
  int size = 0;
  if (!ParseCount(argv[4], 1, 1024, size)) return Fail(kUsage);
  const std::vector<uint8_t> rgba = dss::RenderIconRgba(icon, size);
  // Any ending other than .inc gives a PNG, whatever the name says.
  const bool written = EndsWith(out, ".inc")
                           ? WriteIconSource(out.c_str(), rgba, size)
                           : platform::WriteRgbaPng(out.c_str(), size, size, rgba.data());
  return written ? 0 : Fail(out + ": cannot be written");
}

}  // namespace

// Each mode gets the whole argument list, so its own arguments start at argv[2]. With no arguments
// the mode is empty and the usage is shown.
int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "build") return Build(argc, argv);
  if (mode == "png") return Png(argc, argv);
  if (mode == "icon") return Icon(argc, argv);
  return Fail(kUsage);
}
