/*
 * Turns a finished FontTable into the text of a C++ data file. The points of the glyphs go into
 * one flat array in code order, and a list of start offsets tells where each glyph's run begins.
 * Overall ink extents and advances are written beside them. The text is built completely in memory
 * before the output file is opened.
 */
#include "font_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace tools {
namespace {

struct Extents {
  int top = 0, bottom = 0, left = 0, right = 0;
};

// Each extent starts at 0, so top and right are never negative, and bottom and left never
// positive. Right measures ink past the glyph's own advance: x = 21 with an advance of 19 gives 2.
Extents InkExtents(const FontTable& table) {
  Extents e;
  for (const FontGlyph& g : table.glyphs) {
    for (const FontPolyline& line : g.polylines) {
      for (FontVertex v : line) {
        e.top = std::max(e.top, v.y);
        e.bottom = std::min(e.bottom, v.y);
        e.left = std::min(e.left, v.x);
        e.right = std::max(e.right, v.x - g.advance);
      }
    }
  }
  return e;
}

void WriteList(std::ostringstream& out, const std::vector<long>& values, int perLine) {
  for (size_t i = 0; i < values.size(); ++i) {
    out << (i % perLine == 0 ? "    " : " ") << values[i] << ",";
    if (i % perLine == static_cast<size_t>(perLine - 1) || i + 1 == values.size()) out << "\n";
  }
}

}  // namespace

bool WriteFontSource(const std::string& path, const char* headerComment, const char* name,
                     const FontTable& table) {
  std::ostringstream out;
  out << headerComment << "// clang-format off\n"
      << "#include \"bgi/text_font.h\"\n\n"
      << "namespace graphics::detail {\nnamespace {\n\n"
      << "constexpr FontPoint kPoints[] = {\n";
  std::vector<long> starts;
  long count = 0;
  for (int code = 0; code < 256; ++code) {
    // Recorded before the empty check, so a glyph without strokes still gets an entry, equal to
    // the next one.
    starts.push_back(count);
    const FontGlyph& g = table.glyphs[code];
    if (g.polylines.empty()) continue;
    out << "    // " << code << "\n";
    int onLine = 0;
    for (const FontPolyline& line : g.polylines) {
      for (size_t i = 0; i < line.size(); ++i) {
        // The third number is 0 on a polyline's first point and 1 on the points that continue it.
        out << (onLine == 0 ? "    " : " ") << "{" << line[i].x << ", " << line[i].y << ", "
            << (i == 0 ? 0 : 1) << "},";
        ++count;
        if (++onLine == 6) {
          out << "\n";
          onLine = 0;
        }
      }
    }
    if (onLine != 0) out << "\n";
  }
  // Entry 257 closes the last run: the points of code c lie from starts[c] up to, not including,
  // starts[c + 1].
  starts.push_back(count);
  // Keeps the array from being empty, which C++ does not allow; no start offset counts this point.
  if (count == 0) out << "    {0, 0, 0},\n";
  const Extents ink = InkExtents(table);
  out << "};\n\n}  // namespace\n\n"
      << "const StrokeFont " << name << " = {\n"
      << "    " << table.top << ", " << ink.top << ", " << ink.bottom << ", " << ink.left << ", "
      << ink.right << ",\n"
      << "    {\n";
  std::vector<long> advances;
  for (const FontGlyph& g : table.glyphs) advances.push_back(g.advance);
  WriteList(out, advances, 16);
  out << "    },\n    {\n";
  WriteList(out, starts, 12);
  out << "    },\n    kPoints,\n};\n\n}  // namespace graphics::detail\n";

  // Binary mode keeps line ends as written on every platform.
  std::ofstream file(path, std::ios::binary);
  file << out.str();
  if (!file.good()) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace tools
