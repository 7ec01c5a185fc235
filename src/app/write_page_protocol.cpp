// Writes protocol.js, the page's half of what web_protocol.h and the
// editions' catalogues say: event kinds, buttons, key numbers and modifier
// bits, the bell, the saved records' sizes and limits, and the page's own
// words in each edition (with {file}-style places the page fills in). Run at
// build time:
//   write_page_protocol OUTPUT
#include <cstdio>
#include <string>

#include "host/web/web_protocol.h"
#include "lang/edition_tables.h"
#include "lang/texts_ca.h"
#include "lang/texts_de.h"
#include "lang/texts_en.h"
#include "lang/texts_es.h"
#include "lang/texts_fr.h"
#include "pc/bell.h"
#include "records/game_settings.h"
#include "records/record_table.h"
#include "store/record_bytes.h"

namespace {

// One language's catalogue with its length kept beside it, since the pointer alone has lost the
// array's size. The texts and the profile are referred to, not copied, so both must outlive the
// record.
struct Edition {
  const char* code;
  const lang::CatalogueEntry* texts;
  size_t count;
  const EditionProfile& profile;
};

// Takes the catalogue by array reference, so the compiler deduces kCount and the count follows the
// table when entries are added or removed. A plain pointer would not compile here.
template <size_t kCount>
constexpr Edition EditionOf(const char* code, const lang::CatalogueEntry (&texts)[kCount],
                            const EditionProfile& profile) {
  return Edition{code, texts, kCount, profile};
}

// The order here is the order of the blocks Words() writes. Each code becomes an unquoted
// JavaScript property name there, so it has to be a valid identifier.
const Edition kEditions[] = {
    EditionOf("en", lang::kEnglishTexts, lang::kEnglishProfile),
    EditionOf("es", lang::kSpanishTexts, lang::kSpanishProfile),
    EditionOf("de", lang::kGermanTexts, lang::kGermanProfile),
    EditionOf("fr", lang::kFrenchTexts, lang::kFrenchProfile),
    EditionOf("ca", lang::kCatalanTexts, lang::kCatalanProfile),
};

// The name is written unquoted as a property name, so it must be a valid JavaScript identifier,
// and unique, because a later duplicate would replace an earlier one.
struct PageWord {
  const char* name;  // as page.js reads it
  MessageId id;
};
// The key "yes" is taken: Words() adds it to each edition itself, from the profile. The endings
// NIVELL, COLORS and ALTES match the record names that Records() writes, so a renamed record has
// to change in both places.
const PageWord kPageWords[] = {
    {"ended", MSG_PAGE_ENDED},
    {"again", MSG_PAGE_AGAIN},
    {"fullScreen", MSG_PAGE_FULL_SCREEN},
    {"download", MSG_PAGE_DOWNLOAD},
    {"upload", MSG_PAGE_UPLOAD},
    {"home", MSG_PAGE_HOME},
    {"screen", MSG_PAGE_SCREEN},
    {"bar", MSG_PAGE_BAR},
    {"keyboard", MSG_PAGE_KEYBOARD},
    {"touchHelp", MSG_PAGE_TOUCH_HELP},
    {"close", MSG_PAGE_CLOSE},
    {"noStorage", MSG_PAGE_NO_STORAGE},
    {"notKept", MSG_PAGE_NOT_KEPT},
    {"takenNIVELL", MSG_PAGE_TAKEN_SETTINGS},
    {"takenCOLORS", MSG_PAGE_TAKEN_COLOURS},
    {"takenALTES", MSG_PAGE_TAKEN_BEST_TIMES},
    {"notSaved", MSG_PAGE_NOT_A_SAVED_FILE},
    {"size", MSG_PAGE_WRONG_SIZE},
    {"valuesNIVELL", MSG_PAGE_UNPLAYABLE_SETTINGS},
    {"valuesCOLORS", MSG_PAGE_BRIGHT_COLOURS},
    {"valuesALTES", MSG_PAGE_DAMAGED_BEST_TIME},
    {"noPlace", MSG_PAGE_NO_PLACE},
    {"unreadable", MSG_PAGE_UNREADABLE},
};

// A JavaScript string of UTF-8 text.
std::string Quoted(const char* utf8) {
  std::string out = "\"";
  // A null text, which SourceText() returns for an id it does not find, is treated as empty and
  // comes out as a pair of quotes.
  for (const char* c = utf8 ? utf8 : ""; *c != '\0'; ++c) {
    // Quote and backslash get a backslash in front, so a"b is written as "a\"b". Other bytes pass
    // unchanged, so a text must not hold a raw line break, which would end the string literal
    // early.
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  return out + "\"";
}

// Searches from the front, so the first entry with the id wins. A message absent from the
// catalogue gives null, and the page then receives an empty string for it; the build does not
// stop.
const char* SourceText(const Edition& edition, MessageId id) {
  for (size_t i = 0; i < edition.count; ++i) {
    if (edition.texts[i].id == id) return edition.texts[i].utf8;
  }
  return nullptr;
}

// Builds the inside of the keys object: single keys first, then the runs expanded one by one. In a
// JavaScript object literal the later of two equal names wins, so a run would override a single
// key of the same code.
std::string KeyNames() {
  std::string out;
  auto add = [&out](const std::string& code, int key) {
    // The separator goes before each entry but the first, judged by whether anything has been
    // written yet.
    out += (out.empty() ? "" : ", ") + Quoted(code.c_str()) + ": " + std::to_string(key);
  };
  for (const platform::WebKeyName& k : platform::kWebKeyNames) add(k.code, k.key);
  for (const platform::WebKeyRun& run : platform::kWebKeyRuns) {
    for (int i = 0; i < run.count; ++i) {
      // The third key of a run (i = 2) is named prefix + "C" in a letter run, or prefix + "3" in a
      // number run whose firstNumber is 1. Its key number is firstKey + 2, so a run fits only keys
      // whose numbers are consecutive, and a letter run at most 26 of them.
      const std::string name = run.letters ? std::string(1, static_cast<char>('A' + i))
                                           : std::to_string(run.firstNumber + i);
      add(run.prefix + name, run.firstKey + i);
    }
  }
  return out;
}

// The saved records as the store lays them out, and the level table that
// bounds every board.
std::string Records() {
  const auto number = [](int n) { return std::to_string(n); };
  std::string levels;
  std::string letters;
  for (int level = 1; level <= kLevelCount; ++level) {
    // Levels count from 1 but the table from 0. Rows and letters are gathered in the same loop, so
    // the page finds both for a level in the same order.
    const LevelRow& row = LevelTable[level - 1];
    levels += (level > 1 ? ", [" : "[") + number(row.width) + ", " + number(row.height) + ", " +
              number(row.mines) + "]";
    letters += LevelLetter(level);
  }
  // Nearly everything is copied from the constants the game itself uses, so a changed layout
  // reaches the page with the next build. The exception is freeCells, which is worked out here:
  // the area of the smallest square board less the most mines allowed on it. Were the side 5 and
  // that maximum 20, it would be 25 - 20 = 5.
  return "  records: {\n"
         "    names: [\"NIVELL\", \"COLORS\", \"ALTES\"],\n"
         "    sizes: { NIVELL: " +
         number(kSettingsBytes) + ", COLORS: " + number(kColourSchemeBytes) +
         ", ALTES: " + number(kBestTimesBytes) +
         " },\n    entryBytes: " + number(kBestTimeEntryBytes) + ", noTime: " + number(kNoTime) +
         ", nameCapacity: " + number(kNameCapacity) + ", mostIntensity: " + number(kMostIntensity) +
         ",\n    settings: { width: " + number(kSettingsLayout.width) +
         ", height: " + number(kSettingsLayout.height) +
         ", level: " + number(kSettingsLayout.level) + ", mines: " + number(kSettingsLayout.mines) +
         ", ranked: " + number(kSettingsLayout.ranked) +
         " },\n    bestTime: { time: " + number(kBestTimeLayout.time) +
         ", nameLength: " + number(kBestTimeLayout.nameLength) + " },\n    levels: [" + levels +
         "],\n    letters: " + Quoted(letters.c_str()) +
         ",\n    limits: { fewestSide: " + number(kBoardLimits.fewestSide) +
         ", mostColumns: " + number(kBoardLimits.mostColumns) +
         ", mostRows: " + number(kBoardLimits.mostRows) +
         ", fewestMines: " + number(kBoardLimits.fewestMines) + ", freeCells: " +
         number(kBoardLimits.fewestSide * kBoardLimits.fewestSide -
                MostMinesOn(kBoardLimits.fewestSide, kBoardLimits.fewestSide)) +
         " },\n  },\n";
}

// One object per edition, holding the words of kPageWords in that order. The comma after each
// closing brace, the last included, is valid in a JavaScript object literal.
std::string Words() {
  std::string out;
  for (const Edition& e : kEditions) {
    out += std::string("    ") + e.code + ": {";
    for (const PageWord& w : kPageWords) {
      out += std::string(w.name) + ": " + Quoted(SourceText(e, w.id)) + ", ";
    }
    // The yes key comes from the edition's profile, not its catalogue. It is written as a single
    // byte, so it must be ASCII for the output to remain valid UTF-8.
    out += "yes: " + Quoted(std::string(1, static_cast<char>(e.profile.yesUpper)).c_str()) + "},\n";
  }
  return out;
}

// Joins the parts into one plain script: a global Protocol for a page, also exported where a
// module object exists. Records() brings its own indentation and closing comma, so it can stand
// directly before the words block.
std::string Protocol() {
  using namespace platform;
  // The bell's level is written as a division that JavaScript evaluates on loading; a level of
  // 8192 would give 0.25.
  return "// Written at build time from the game's sources (web_protocol.h, the\n"
         "// catalogues): what the page and the game's web backend share.\n"
         "'use strict';\n"
         "var Protocol = {\n"
         "  events: { move: " +
         std::to_string(kWebEventMove) + ", press: " + std::to_string(kWebEventPress) +
         ", release: " + std::to_string(kWebEventRelease) +
         ", key: " + std::to_string(kWebEventKey) + ", resize: " + std::to_string(kWebEventResize) +
         " },\n"
         "  buttons: { left: " +
         std::to_string(kWebButtonLeft) + ", right: " + std::to_string(kWebButtonRight) +
         ", middle: " + std::to_string(kWebButtonMiddle) +
         " },\n"
         "  keys: { " +
         KeyNames() +
         " },\n"
         "  modifiers: { shift: " +
         std::to_string(kWebShift) + ", ctrl: " + std::to_string(kWebCtrl) +
         ", leftAlt: " + std::to_string(kWebLeftAlt) + ", altGr: " + std::to_string(kWebAltGr) +
         ", numLock: " + std::to_string(kWebNumLock) +
         " },\n"
         "  bell: { hertz: " +
         std::to_string(kBellHertz) + ", milliseconds: " + std::to_string(kBellMilliseconds) +
         ", gapMilliseconds: " + std::to_string(kBellGapMilliseconds) +
         ", level: " + std::to_string(kBellLevel) + " / 32768 },\n" + Records() + "  words: {\n" +
         Words() +
         "  },\n"
         "};\n"
         "if (typeof module === 'object') module.exports = Protocol;\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage and 1 a file that could not be written, so a build step can tell
  // them from success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_page_protocol OUTPUT\n");
    return 2;
  }
  // The whole text is composed before the file is opened, because opening it for writing empties
  // what was there.
  const std::string text = Protocol();
  // Binary mode keeps each newline a single byte on every platform.
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Buffered bytes may fail only when they are flushed at closing, so a full fwrite count is not
  // enough. fclose stands first so that the file is closed even after a short write.
  return std::fclose(out) == 0 && written ? 0 : 1;
}
