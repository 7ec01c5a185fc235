// The glyph tables that the font generators build, and the writer of the C++
// data file that the graphics library compiles (text_font.h describes it).
#pragma once

#include <string>
#include <vector>

namespace tools {

struct FontVertex {
  int x, y;  // font units: x from the pen position, y up from the baseline
};
using FontPolyline = std::vector<FontVertex>;

struct FontGlyph {
  int advance = 0;
  std::vector<FontPolyline> polylines;
};

struct FontTable {
  int top = 0;  // units from the baseline up to the text's top line
  FontGlyph glyphs[256];
};

// Writes the table as the definition of graphics::detail::StrokeFont `name`.
// The output depends on nothing but the table, so a generator run on the
// same source reproduces the file byte for byte.
bool WriteFontSource(const std::string& path, const char* headerComment, const char* name,
                     const FontTable& table);

}  // namespace tools
