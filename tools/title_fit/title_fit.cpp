// Fits each edition's title word to the bold font at the title size: where
// every letter comes to rest and where its fills start. Prints the
// initialisers of the profiles' title letters.
//
//   title_fit            all five editions
//   title_fit de fr      only these
//
// Run it again whenever the bold font changes and paste its output over the
// title letters in src/lang/profile_<code>.cpp; the title fill test fails
// until then.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/video.h"
#include "title_regions.h"

namespace {

constexpr int kTitleTop = 35;
constexpr int kFirstRestX = 22;  // where the first letter rests, unless the word needs the room
constexpr int kNarrowestFirstX = 4;
constexpr int kClearColumns = 3;  // background columns at least between two letters' outlines
constexpr int kMaxSeeds = 2;

struct LetterShape {
  char letter;
  int advance;            // TextWidth of the letter
  int inkLeft, inkRight;  // outline columns relative to the pen position
};

void PrepareTitleFont() {
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
  graphics::SetUserCharSize(5, 2, 3, 2);
}

const uint8_t* Screen() {
  return platform::Video().pixels;
}

bool MeasureLetter(char letter, LetterShape& shape) {
  constexpr int kPen = 200;
  graphics::ClearDevice();
  const char text[2] = {letter, '\0'};
  graphics::OutTextXY(kPen, kTitleTop, text);
  title_fit::InkBox box{};
  if (!title_fit::OutlineBox(Screen(), box)) return false;
  shape = {letter, graphics::TextWidth(text), box.left - kPen, box.right - kPen};
  return true;
}

// Rest positions with the font's own spacing plus an even tracking, each
// letter kept clear of the one before it.
std::vector<int> Spaced(const std::vector<LetterShape>& shapes, int firstX, double tracking) {
  std::vector<int> rest = {firstX};
  double pen = firstX;
  for (size_t i = 1; i < shapes.size(); ++i) {
    const int clearOfPrevious =
        rest[i - 1] + shapes[i - 1].inkRight + 1 + kClearColumns - shapes[i].inkLeft;
    pen = std::max(pen + shapes[i - 1].advance + tracking, static_cast<double>(clearOfPrevious));
    rest.push_back(static_cast<int>(std::ceil(pen)));
  }
  return rest;
}

int InkEnd(const std::vector<LetterShape>& shapes, const std::vector<int>& rest) {
  return rest.back() + shapes.back().inkRight;
}

// The tracking that ends the ink as far from the right edge as the first
// letter's ink starts from the left one; false when even the tightest
// tracking leaves no such margin.
bool FitTracking(const std::vector<LetterShape>& shapes, int firstX, std::vector<int>& rest,
                 double& tracking) {
  const int inkEnd = title_fit::kScreenWidth - 1 - (firstX + shapes[0].inkLeft);
  double low = -30, high = 60;
  if (InkEnd(shapes, Spaced(shapes, firstX, low)) > inkEnd) return false;
  for (int step = 0; step < 40; ++step) {
    const double middle = (low + high) / 2;
    (InkEnd(shapes, Spaced(shapes, firstX, middle)) <= inkEnd ? low : high) = middle;
  }
  tracking = low;
  rest = Spaced(shapes, firstX, low);
  return true;
}

// A long word gives up some of its margins before it closes up its letters.
bool RestPositions(const std::vector<LetterShape>& shapes, std::vector<int>& rest,
                   double& tracking) {
  bool fits = false;
  for (int firstX = kFirstRestX; firstX >= kNarrowestFirstX; --firstX) {
    fits = FitTracking(shapes, firstX, rest, tracking);
    if (fits && tracking >= 0) break;
  }
  return fits;
}

// The ink regions of letter i, largest first.
std::vector<const title_fit::Region*> InkOfLetter(const title_fit::RegionMap& map,
                                                  const LetterShape& shape, int restX) {
  std::vector<const title_fit::Region*> ink;
  for (const title_fit::Region& region : map.regions) {
    if (!region.IsInk()) continue;
    if (region.left < restX + shape.inkLeft || region.right > restX + shape.inkRight) continue;
    ink.push_back(&region);
  }
  std::sort(ink.begin(), ink.end(), [](auto* a, auto* b) { return a->pixels > b->pixels; });
  return ink;
}

bool FitEdition(const char* code) {
  SelectEditionForTests(code);
  const char* word = Text(TITLE_WORD);
  std::vector<LetterShape> shapes;
  for (const char* c = word; *c != '\0'; ++c) {
    LetterShape shape{};
    if (!MeasureLetter(*c, shape)) {
      std::fprintf(stderr, "%s: letter '%c' draws nothing\n", code, *c);
      return false;
    }
    shapes.push_back(shape);
  }
  std::vector<int> rest;
  double tracking = 0;
  if (!RestPositions(shapes, rest, tracking)) {
    std::fprintf(stderr, "%s: \"%s\" does not fit the screen\n", code, word);
    return false;
  }
  std::fprintf(stderr, "%s: first letter at x %d, tracking %.2f pixels\n", code, rest.front(),
               tracking);

  graphics::ClearDevice();
  for (size_t i = 0; i < shapes.size(); ++i) {
    const char text[2] = {shapes[i].letter, '\0'};
    graphics::OutTextXY(rest[i], kTitleTop, text);
  }
  const title_fit::RegionMap map = title_fit::FindRegions(Screen());
  std::printf("// %s: \"%s\"\n", code, word);
  std::printf("    .titleLetterCount = %zu,\n", shapes.size());
  std::printf("    .titleLetters = {\n");
  std::printf("        // rest x, seeds, seed x, seed y: printed by tools/title_fit\n");
  bool fitted = true;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const auto ink = InkOfLetter(map, shapes[i], rest[i]);
    if (ink.empty() || ink.size() > kMaxSeeds) {
      std::fprintf(stderr, "%s: letter %zu '%c' has %zu ink regions\n", code, i + 1,
                   shapes[i].letter, ink.size());
      fitted = false;
      continue;
    }
    const auto* second = ink.size() > 1 ? ink[1] : nullptr;
    std::printf("        {%d, %zu, {%d, %d}, {%d, %d}},  // %c\n", rest[i], ink.size(),
                ink[0]->innermostX, second ? second->innermostX : 0, ink[0]->innermostY,
                second ? second->innermostY : 0, shapes[i].letter);
  }
  std::printf("    },\n");
  return fitted;
}

}  // namespace

int main(int argc, char** argv) {
  platform::ScriptedMachine machine;
  graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaLo, "");
  PrepareTitleFont();
  std::vector<const char*> codes = {"en", "es", "de", "fr", "ca"};
  if (argc > 1) codes.assign(argv + 1, argv + argc);
  bool fitted = true;
  for (const char* code : codes) fitted = FitEdition(code) && fitted;
  return fitted ? 0 : 1;
}
