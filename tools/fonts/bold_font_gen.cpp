// Builds the bold outline font from DejaVu Sans Bold with FreeType: the
// contours of every code page 437 character the face has, curves flattened
// into polylines, in the face's own units (2048 to the em). Every contour is
// closed: its last point is its first. Writes the C++ data file that the
// graphics library compiles.
//
//   bold_font_gen <DejaVuSans-Bold.ttf> <output.cpp>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <iostream>

#include "font_writer.h"
#include "pc/cp437.h"

namespace {

// Curves are cut until the chord strays from the curve by at most this many
// units: 2048 units are about 90 pixels at the title's size, so this is
// well under a tenth of a pixel there.
constexpr double kFlatness = 2.0;

// The text's top line above the baseline. At the title's size (3/2 of the
// natural height) a word drawn with its top at y = 35 has its ascenders from
// y = 56 and its descenders down to y = 127, so that after the title
// screen's 56-pixel scroll it stands whole between the top of the screen
// and the credit line at y = 72.
constexpr int kTopLine = 2150;

struct Flattener {
  tools::FontGlyph* glyph;
  double lastX = 0, lastY = 0;

  void Add(double x, double y) {
    const tools::FontVertex v{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    tools::FontPolyline& line = glyph->polylines.back();
    if (line.empty() || line.back().x != v.x || line.back().y != v.y) line.push_back(v);
    lastX = x;
    lastY = y;
  }
  // Segments for a curve whose control polygon bends by `deviation` units.
  static int Pieces(double deviation) {
    const int n = static_cast<int>(std::ceil(std::sqrt(deviation / kFlatness)));
    return std::clamp(n, 1, 64);
  }
};

Flattener& Of(void* user) {
  return *static_cast<Flattener*>(user);
}

int MoveTo(const FT_Vector* to, void* user) {
  Flattener& f = Of(user);
  f.glyph->polylines.emplace_back();
  f.Add(static_cast<double>(to->x), static_cast<double>(to->y));
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  Of(user).Add(static_cast<double>(to->x), static_cast<double>(to->y));
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Flattener& f = Of(user);
  const double x0 = f.lastX, y0 = f.lastY;
  const double x1 = static_cast<double>(control->x), y1 = static_cast<double>(control->y);
  const double x2 = static_cast<double>(to->x), y2 = static_cast<double>(to->y);
  const double deviation = std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2) / 4;
  const int n = Flattener::Pieces(deviation);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    f.Add(u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2);
  }
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Flattener& f = Of(user);
  const double x0 = f.lastX, y0 = f.lastY;
  const double x1 = static_cast<double>(c1->x), y1 = static_cast<double>(c1->y);
  const double x2 = static_cast<double>(c2->x), y2 = static_cast<double>(c2->y);
  const double x3 = static_cast<double>(to->x), y3 = static_cast<double>(to->y);
  const double deviation = std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2),
                                    std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3)) *
                           3 / 4;
  const int n = Flattener::Pieces(deviation);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    f.Add(a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3);
  }
  return 0;
}

// Ends every contour on its first point and drops those too small to draw.
void CloseContours(tools::FontGlyph& glyph) {
  for (tools::FontPolyline& line : glyph.polylines) {
    if (line.empty()) continue;
    if (line.back().x != line.front().x || line.back().y != line.front().y) {
      line.push_back(line.front());
    }
  }
  std::erase_if(glyph.polylines, [](const tools::FontPolyline& line) { return line.size() < 4; });
}

bool LoadGlyph(FT_Face face, char32_t codePoint, tools::FontGlyph& out) {
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  if (index == 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return false;
  }
  out.advance = static_cast<int>(face->glyph->advance.x);
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  Flattener flattener{&out};
  if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &flattener) != 0) return false;
  CloseContours(out);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bold_font_gen <DejaVuSans-Bold.ttf> <output.cpp>\n";
    return 2;
  }
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
    std::cerr << "cannot open the face " << argv[1] << "\n";
    return 1;
  }
  tools::FontTable table;
  table.top = kTopLine;
  tools::FontGlyph space;
  LoadGlyph(face, U' ', space);
  for (int code = 0; code < 256; ++code) {
    tools::FontGlyph& glyph = table.glyphs[code];
    const char32_t codePoint = platform::Cp437ToUnicode(static_cast<uint8_t>(code));
    // Control codes and characters the face lacks draw nothing and take the
    // width of a space.
    if (code < 32 || code == 127 || !LoadGlyph(face, codePoint, glyph)) {
      glyph = tools::FontGlyph{};
      glyph.advance = space.advance;
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  const char* header =
      "// The bold outline font: the contours of DejaVu Sans Bold (see NOTICE),\n"
      "// flattened into closed polylines in the face's units. Generated by\n"
      "// tools/fonts/bold_font_gen; do not edit.\n";
  return tools::WriteFontSource(argv[2], header, "kBoldStrokeFont", table) ? 0 : 1;
}
