// Builds the small stroked font from the Hershey Simplex set (futural.jhf):
// the printable ASCII glyphs as they are, with a few metric and shape fixes,
// and the accented letters and signs of code page 437 composed from base
// strokes and accent strokes. Writes the C++ data file that the graphics library compiles.
//
//   small_font_gen <futural.jhf> <output.cpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "font_writer.h"

namespace {

// Hershey coordinates: x from the glyph's centre, y down, baseline at y = 9,
// capitals from y = -12, lower case from y = -5, descenders to y = 16.
struct Pt {
  int x, y;
};
using Stroke = std::vector<Pt>;
struct Glyph {
  int left = 0, right = 0;  // advance bounds around the centre
  std::vector<Stroke> strokes;
  bool present = false;
};

constexpr int kBaseline = 9;
// The band that all ink keeps to, and the text's top line above it. The
// screens clear a prompt or a typed value with a bar that starts 4 pixels
// below the text's top and ends 18 pixels below it at size 6, and line entry
// erases a character down to 4 pixels below TextHeight: at sizes 6 and 7 the
// ink fits those bars with the top line 7 units above the capitals and
// descenders 5 units deep.
constexpr int kHighestInk = -12;  // capitals, accents and the dot of the i
constexpr int kLowestInk = 14;
constexpr int kTopLine = -19;
constexpr int kSmallXHeight = -5;
constexpr int kCapTop = -12;
// Accents keep to the rows from kHighestInk down to their foot, which leaves
// an empty pixel row above the letter at sizes 6 and 7 (two at size 7 over
// lower case). An accented capital shrinks to kAccentedCapTop to make room.
constexpr int kSmallAccentFoot = -9;
constexpr int kCapitalAccentFoot = -10;
constexpr int kAccentedCapTop = -6;
// The advance of the blank and of every digit.
constexpr int kFigureAdvance = 19;

bool ParseJhf(const char* path, std::map<int, Glyph>& glyphs) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  int code = 32;
  while (std::getline(in, line)) {
    if (line.size() < 10) return false;
    const int vertices = std::stoi(line.substr(5, 3));
    const std::string data = line.substr(8);
    if (static_cast<int>(data.size()) != 2 * vertices) return false;
    Glyph g;
    g.present = true;
    g.left = data[0] - 'R';
    g.right = data[1] - 'R';
    g.strokes.emplace_back();
    for (size_t i = 2; i < data.size(); i += 2) {
      if (data[i] == ' ' && data[i + 1] == 'R') {
        g.strokes.emplace_back();
        continue;
      }
      g.strokes.back().push_back({data[i] - 'R', data[i + 1] - 'R'});
    }
    std::erase_if(g.strokes, [](const Stroke& s) { return s.empty(); });
    glyphs[code++] = g;
  }
  return code == 128;
}

void InkRange(const Glyph& g, int& minX, int& maxX) {
  minX = 1000;
  maxX = -1000;
  for (const Stroke& s : g.strokes) {
    for (Pt p : s) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
  }
}

Glyph Shifted(const Glyph& g, int dx, int dy) {
  Glyph out = g;
  for (Stroke& s : out.strokes) {
    for (Pt& p : s) {
      p.x += dx;
      p.y += dy;
    }
  }
  return out;
}

// Half-size copy for superscripts and ordinals, its baseline at y.
Glyph Halved(const Glyph& g, int baseline) {
  Glyph out = g;
  for (Stroke& s : out.strokes) {
    for (Pt& p : s) {
      p.x = p.x / 2;
      p.y = baseline + (p.y - kBaseline) / 2;
    }
  }
  out.left = g.left / 2;
  out.right = g.right / 2;
  return out;
}

void Append(Glyph& to, const Glyph& from) {
  to.strokes.insert(to.strokes.end(), from.strokes.begin(), from.strokes.end());
}

// The i and j without their dots, for the accents that replace them.
Glyph Dotless(const Glyph& g) {
  Glyph out = g;
  std::erase_if(out.strokes, [](const Stroke& s) {
    return std::all_of(s.begin(), s.end(), [](Pt p) { return p.y < kSmallXHeight; });
  });
  return out;
}

// A dot like the one over the i, centred on (x, y).
Stroke Dot(int x, int y) {
  return {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
}

// Squeezes a glyph that reaches above `highest` or below `lowest` into that
// band, above and below the baseline separately, so that the baseline stays
// where it is.
void SqueezeInto(Glyph& g, int highest, int lowest) {
  int top = kBaseline, bottom = kBaseline;
  for (const Stroke& s : g.strokes) {
    for (Pt p : s) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  // y between the baseline and `from`, moved to the same place between the
  // baseline and `to`.
  auto squeeze = [](int y, int from, int to) {
    return kBaseline + static_cast<int>(std::lround(static_cast<double>(y - kBaseline) *
                                                    (to - kBaseline) / (from - kBaseline)));
  };
  for (Stroke& s : g.strokes) {
    for (Pt& p : s) {
      if (p.y < kBaseline && top < highest) p.y = squeeze(p.y, top, highest);
      if (p.y > kBaseline && bottom > lowest) p.y = squeeze(p.y, bottom, lowest);
    }
  }
}

enum class Accent { kAcute, kGrave, kCircumflex, kDiaeresis, kTilde, kRing, kCedilla };

// Accent strokes centred on x, from the highest ink down to `foot`; the
// cedilla hangs from the baseline instead.
std::vector<Stroke> AccentStrokes(Accent accent, int x, int foot) {
  const int top = kHighestInk;
  auto at = [&](int dx, int y) { return Pt{x + dx, y}; };
  switch (accent) {
    case Accent::kAcute:
      return {{at(-1, foot), at(2, top)}};
    case Accent::kGrave:
      return {{at(1, foot), at(-2, top)}};
    case Accent::kCircumflex:
      return {{at(-3, foot), at(0, top), at(3, foot)}};
    case Accent::kDiaeresis:
      return {Dot(x - 3, foot - 1), Dot(x + 3, foot - 1)};
    case Accent::kTilde:
      return {{at(-4, foot), at(-3, foot - 2), at(-1, foot - 2), at(1, foot), at(3, foot),
               at(4, foot - 2)}};
    case Accent::kRing:
      return {{at(-1, top), at(1, top), at(2, top + 1), at(2, foot - 1), at(1, foot), at(-1, foot),
               at(-2, foot - 1), at(-2, top + 1), at(-1, top)}};
    case Accent::kCedilla:
      return {{Pt{x, kBaseline}, Pt{x, 11}, Pt{x + 2, 11}, Pt{x + 3, 12}, Pt{x + 3, 13},
               Pt{x + 2, 14}, Pt{x - 1, 14}}};
  }
  return {};
}

Glyph Accented(const Glyph& base, Accent accent, bool capital) {
  Glyph out = base;
  if (capital) SqueezeInto(out, kAccentedCapTop, kLowestInk);
  int minX = 0, maxX = 0;
  InkRange(base, minX, maxX);
  const int centre = (minX + maxX) / 2;
  const int foot = capital ? kCapitalAccentFoot : kSmallAccentFoot;
  for (Stroke& s : AccentStrokes(accent, accent == Accent::kCedilla ? centre + 1 : centre, foot)) {
    out.strokes.push_back(s);
  }
  return out;
}

// Turns a glyph upside down inside the line, for the opening ¿ and ¡.
Glyph Inverted(const Glyph& g) {
  Glyph out = g;
  for (Stroke& s : out.strokes) {
    for (Pt& p : s) {
      p.x = -p.x;
      p.y = (kCapTop + 16) - p.y;
    }
  }
  out.left = -g.right;
  out.right = -g.left;
  return out;
}

Glyph FromStrokes(int left, int right, std::vector<Stroke> strokes) {
  Glyph g;
  g.present = true;
  g.left = left;
  g.right = right;
  g.strokes = std::move(strokes);
  return g;
}

// A single-storey a is a closed box at size 6, an o with a flat side; the
// two-storey form keeps its arch and bowl apart down to that size.
Glyph TwoStoreyA(const Glyph& a) {
  return FromStrokes(a.left, a.right,
                     {{{-5, -3}, {-3, -5}, {2, -5}, {4, -4}, {5, -3}, {6, -1}, {6, 9}},
                      {{6, 1},
                       {0, 1},
                       {-3, 2},
                       {-5, 3},
                       {-6, 5},
                       {-6, 6},
                       {-5, 8},
                       {-3, 9},
                       {2, 9},
                       {4, 7},
                       {6, 5}}});
}

// Lower-case ascenders stop one unit below the capitals. The title menu's
// lines stand 18 pixels apart at size 7, where the descenders of g, p, q and
// y reach the row just above the next line's ascenders: one unit less puts an
// empty row between them, the same row the dots of i and j keep. At size 6
// the ascenders land on the pixels they had.
void LowerAscender(Glyph& g) {
  for (Stroke& s : g.strokes) {
    for (Pt& p : s) {
      if (p.y == kCapTop) ++p.y;
    }
  }
}

void FixAsciiMetrics(std::map<int, Glyph>& g) {
  // The source's period and comma float three units above the baseline; the
  // dots of ! and ? stand on it. The colon and semicolon bring down only
  // their lower mark: with the upper dot just below the x-height the two
  // stand three rows apart at size 6, where moving both left one row.
  for (int c : {',', '.'}) g[c] = Shifted(g[c], 0, 3);
  for (int c : {':', ';'}) {
    for (Stroke& s : g[c].strokes) {
      if (std::all_of(s.begin(), s.end(), [](Pt p) { return p.y > 0; })) {
        for (Pt& p : s) p.y += 3;
      }
    }
  }
  // The dots of i and j come down two units, to the height of the
  // diaeresis: below the capitals, at size 7 they keep a free row under the
  // descenders of the title menu's line 18 pixels above, and more room from
  // the hook of a neighbouring f.
  for (int c : {'i', 'j'}) {
    for (Stroke& s : g[c].strokes) {
      if (std::all_of(s.begin(), s.end(), [](Pt p) { return p.y < kSmallXHeight; })) {
        for (Pt& p : s) p.y += 2;
      }
    }
  }
  for (char c : {'b', 'd', 'f', 'h', 'k', 'l', 't'}) LowerAscender(g[c]);
  g['a'] = TwoStoreyA(g['a']);
  // Its hyphen is the wide minus sign; text needs a short hyphen.
  g['-'] = FromStrokes(-7, 7, {{{-4, 0}, {4, 0}}});
  // Wider i, j, t, u and apostrophe: the editions' prompts are full of them,
  // and the screens leave room for them as for wider letters.
  const struct {
    char c;
    int extra;
  } wider[] = {{'i', 2}, {'j', 2}, {'t', 2}, {'u', 1}, {'\'', 2}};
  for (const auto& w : wider) {
    g[w.c].left -= w.extra / 2;
    g[w.c].right += w.extra - w.extra / 2;
  }
  // Columns of figures line up: every digit and the blank share one advance,
  // so a time right-aligned with blanks ends where four digits do, and a
  // heading spaced out with blanks stands over the figures it heads.
  for (int c = '0'; c <= '9'; ++c) g[c].right = g[c].left + kFigureAdvance;
  // Lower-case letters keep one unit less on their right: with blanks that
  // wide, the longest lines of every edition still fit inside their boxes.
  for (int c = 'a'; c <= 'z'; ++c) g[c].right -= 1;
  g[' '].left = -kFigureAdvance / 2;
  g[' '].right = g[' '].left + kFigureAdvance;
}

void AddComposed(std::map<int, Glyph>& g) {
  struct Letter {
    int code;
    char base;
    Accent accent;
  };
  const Letter letters[] = {
      {0x80, 'C', Accent::kCedilla},    {0x81, 'u', Accent::kDiaeresis},
      {0x82, 'e', Accent::kAcute},      {0x83, 'a', Accent::kCircumflex},
      {0x84, 'a', Accent::kDiaeresis},  {0x85, 'a', Accent::kGrave},
      {0x86, 'a', Accent::kRing},       {0x87, 'c', Accent::kCedilla},
      {0x88, 'e', Accent::kCircumflex}, {0x89, 'e', Accent::kDiaeresis},
      {0x8A, 'e', Accent::kGrave},      {0x8B, 'i', Accent::kDiaeresis},
      {0x8C, 'i', Accent::kCircumflex}, {0x8D, 'i', Accent::kGrave},
      {0x8E, 'A', Accent::kDiaeresis},  {0x8F, 'A', Accent::kRing},
      {0x90, 'E', Accent::kAcute},      {0x93, 'o', Accent::kCircumflex},
      {0x94, 'o', Accent::kDiaeresis},  {0x95, 'o', Accent::kGrave},
      {0x96, 'u', Accent::kCircumflex}, {0x97, 'u', Accent::kGrave},
      {0x98, 'y', Accent::kDiaeresis},  {0x99, 'O', Accent::kDiaeresis},
      {0x9A, 'U', Accent::kDiaeresis},  {0xA0, 'a', Accent::kAcute},
      {0xA1, 'i', Accent::kAcute},      {0xA2, 'o', Accent::kAcute},
      {0xA3, 'u', Accent::kAcute},      {0xA4, 'n', Accent::kTilde},
      {0xA5, 'N', Accent::kTilde},
  };
  for (const Letter& l : letters) {
    const bool capital = l.base >= 'A' && l.base <= 'Z';
    const bool cedilla = l.accent == Accent::kCedilla;
    const Glyph base = l.base == 'i' ? Dotless(g['i']) : g[l.base];
    g[l.code] = Accented(base, l.accent, capital && !cedilla);
  }

  // æ and Æ: the two letters drawn into each other.
  Glyph ae = g['a'];
  Append(ae, Shifted(g['e'], 12, 0));
  ae.right = g['e'].right + 12;
  g[0x91] = ae;
  Glyph capitalAe = FromStrokes(-11, 19,
                                {{{-9, 9}, {3, -12}, {17, -12}},
                                 {{-4, 1}, {3, 1}},
                                 {{3, -12}, {3, 9}, {17, 9}},
                                 {{3, -2}, {13, -2}}});
  g[0x92] = capitalAe;

  // ß: a stem rising into two bowls.
  g[0xE1] =
      FromStrokes(-10, 9,
                  {{{-6, 9},
                    {-6, -7},
                    {-5, -10},
                    {-3, -12},
                    {0, -12},
                    {2, -11},
                    {3, -9},
                    {3, -7},
                    {2, -5},
                    {0, -4},
                    {-2, -4}},
                   {{0, -4}, {3, -3}, {5, -1}, {6, 2}, {6, 4}, {5, 7}, {3, 9}, {0, 9}, {-2, 8}}});
  LowerAscender(g[0xE1]);
  g[0xA8] = Inverted(g['?']);  // ¿
  g[0xAD] = Inverted(g['!']);  // ¡

  // The middle dot (Catalan l·l) and the bullet: a period at mid x-height.
  const Glyph middleDot = FromStrokes(-4, 4, {Dot(0, 2)});
  g[0xFA] = middleDot;
  g[0xF9] = middleDot;

  // Ordinals, degree, superscript two: small forms high in the line.
  Glyph ordinalA = Halved(g['a'], -3);
  ordinalA.strokes.push_back({{-3, -1}, {3, -1}});
  g[0xA6] = ordinalA;
  Glyph ordinalO = Halved(g['o'], -3);
  ordinalO.strokes.push_back({{-3, -1}, {3, -1}});
  g[0xA7] = ordinalO;
  g[0xFD] = Halved(g['2'], -3);
  g[0xF8] = FromStrokes(-6, 6,
                        {{{-1, -12},
                          {1, -12},
                          {3, -10},
                          {3, -8},
                          {1, -6},
                          {-1, -6},
                          {-3, -8},
                          {-3, -10},
                          {-1, -12}}});

  // Signs built from ASCII strokes.
  Glyph plusMinus = g['+'];
  plusMinus.strokes.push_back({{-9, 9}, {9, 9}});
  g[0xF1] = Shifted(plusMinus, 0, -2);
  g[0xF6] = FromStrokes(-13, 13, {{{-9, 0}, {9, 0}}, Dot(0, -5), Dot(0, 5)});              // ÷
  g[0xAA] = FromStrokes(-13, 13, {{{-9, -3}, {9, -3}, {9, 3}}});                           // ¬
  g[0xF3] = FromStrokes(-12, 12, {{{8, -9}, {-8, -2}, {8, 5}}, {{-8, 9}, {8, 9}}});        // ≤
  g[0xF2] = FromStrokes(-12, 12, {{{-8, -9}, {8, -2}, {-8, 5}}, {{-8, 9}, {8, 9}}});       // ≥
  g[0xAE] = FromStrokes(-9, 9, {{{0, -5}, {-6, 2}, {0, 9}}, {{5, -5}, {-1, 2}, {5, 9}}});  // «
  g[0xAF] = FromStrokes(-9, 9, {{{-5, -5}, {1, 2}, {-5, 9}}, {{0, -5}, {6, 2}, {0, 9}}});  // »
  Glyph micro = g['u'];
  micro.strokes.push_back({{-5, -5}, {-5, 16}});
  g[0xE6] = micro;  // µ
  Glyph cent = g['c'];
  cent.strokes.push_back({{0, -9}, {0, 13}});
  g[0x9B] = cent;  // ¢
  Glyph yen = g['Y'];
  yen.strokes.push_back({{-5, 0}, {5, 0}});
  yen.strokes.push_back({{-5, 4}, {5, 4}});
  g[0x9D] = yen;  // ¥
}

// Brackets, bars and slashes into the ink band.
void FitIntoLine(Glyph& g) {
  SqueezeInto(g, kHighestInk, kLowestInk);
}

// Code page 437 code -> stored glyph, in the font's own coordinates: x from
// the pen position, y up from the baseline.
tools::FontTable Convert(const std::map<int, Glyph>& glyphs, int spaceAdvance) {
  tools::FontTable table;
  table.top = kBaseline - kTopLine;
  for (int code = 0; code < 256; ++code) {
    auto it = glyphs.find(code);
    if (code < 32 || code == 127 || it == glyphs.end() || !it->second.present) {
      table.glyphs[code].advance = spaceAdvance;  // nothing drawn, the width of a space
      continue;
    }
    const Glyph& g = it->second;
    tools::FontGlyph& out = table.glyphs[code];
    out.advance = g.right - g.left;
    for (const Stroke& s : g.strokes) {
      tools::FontPolyline line;
      for (Pt p : s) line.push_back({p.x - g.left, kBaseline - p.y});
      out.polylines.push_back(line);
    }
  }
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: small_font_gen <futural.jhf> <output.cpp>\n";
    return 2;
  }
  std::map<int, Glyph> glyphs;
  if (!ParseJhf(argv[1], glyphs)) {
    std::cerr << "cannot read the Hershey glyphs of " << argv[1] << "\n";
    return 1;
  }
  FixAsciiMetrics(glyphs);
  AddComposed(glyphs);
  for (auto& [code, glyph] : glyphs) FitIntoLine(glyph);
  const tools::FontTable table = Convert(glyphs, glyphs[' '].right - glyphs[' '].left);
  const char* header =
      "// The small stroked font: Hershey Simplex glyphs (futural.jhf, see NOTICE)\n"
      "// with composed accented letters. Generated by tools/fonts/small_font_gen;\n"
      "// do not edit.\n";
  return tools::WriteFontSource(argv[2], header, "kSmallStrokeFont", table) ? 0 : 1;
}
