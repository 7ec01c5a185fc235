// The five catalogues: every text present where it should be, stored as the
// code page 437 bytes of the characters it was written with, and consistent
// with the edition's keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "lang/edition_select.h"
#include "lang/edition_tables.h"
#include "lang/message_catalogue.h"
#include "lang/message_id.h"
#include "lang/texts_ca.h"
#include "lang/texts_de.h"
#include "lang/texts_en.h"
#include "lang/texts_es.h"
#include "lang/texts_fr.h"
#include "pc/cp437.h"

namespace {

// Checks the message tables of the editions against their UTF-8 sources, the character conversions
// between the two, and the profile keys that the texts mention. The kEditions array pairs each
// edition's code with its stored tables and its source entries, and most tests walk it or look an
// edition up by code through TablesOf. The later tests check the process-wide selection behind
// Text and Profile. That selection is shared state, so a test that changes it in this process puts
// English back, and the test of the default runs in a fresh process.
struct Edition {
  const char* code;
  // A reference, not a copy: the selection test compares the address of the profile in here with
  // the one that Profile returns.
  const lang::EditionTables& tables;
  std::span<const lang::CatalogueEntry> sources;  // the texts as written
};

const Edition kEditions[] = {
    {"en", lang::kEnglishEdition, lang::kEnglishTexts},
    {"es", lang::kSpanishEdition, lang::kSpanishTexts},
    {"de", lang::kGermanEdition, lang::kGermanTexts},
    {"fr", lang::kFrenchEdition, lang::kFrenchTexts},
    {"ca", lang::kCatalanEdition, lang::kCatalanTexts},
};

// Gives null when the edition's source has no entry for the id, which is how an absent text is
// recognised.
const char* SourceText(const Edition& edition, MessageId id) {
  for (const lang::CatalogueEntry& entry : edition.sources) {
    if (entry.id == id) return entry.utf8;
  }
  return nullptr;
}

const lang::EditionTables& TablesOf(std::string_view code) {
  for (const Edition& edition : kEditions) {
    if (code == edition.code) return edition.tables;
  }
  // The failure is recorded but does not stop the test. English is returned only because the
  // reference must refer to something.
  ADD_FAILURE() << "no edition " << code;
  return lang::kEnglishEdition;
}

// The few texts that an edition leaves out on purpose. The second mouse line exists in Spanish
// alone, and French and Catalan have nothing after the level letter in the record line.
bool AbsentIn(std::string_view code, MessageId id) {
  if (id == MSG_NEED_MOUSE_2) return code != "es";
  if (id == MSG_FOR_LEVEL_END) return code == "fr" || code == "ca";
  return false;
}

TEST(Catalogue, EveryTextIsTheCodePageFormOfItsSourceAndFitsIn255Bytes) {
  for (const Edition& edition : kEditions) {
    for (int i = 0; i < kMessageCount; ++i) {
      const MessageId id = static_cast<MessageId>(i);
      const char* stored = edition.tables.text(id);
      const char* source = SourceText(edition, id);
      SCOPED_TRACE(std::string(edition.code) + " message " + std::to_string(i));
      // Absent texts are settled first, since the checks below require a source. Page messages
      // come next because they have a source but no stored form.
      if (AbsentIn(edition.code, id)) {
        EXPECT_EQ(stored, nullptr);
        EXPECT_EQ(source, nullptr);
        continue;
      }
      if (IsPageMessage(id)) {
        // The browser's words: UTF-8 as written, none of it in the game.
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(stored, nullptr);
        EXPECT_GT(std::strlen(source), 0u);
        continue;
      }
      ASSERT_NE(stored, nullptr);
      ASSERT_NE(source, nullptr);
      EXPECT_GT(std::strlen(stored), 0u);
      EXPECT_LE(std::strlen(stored), 255u);
      // Compared in both directions: the stored bytes must decode to the source, and the source
      // must encode to the same bytes. A character without a code page byte makes the second
      // conversion fail.
      EXPECT_EQ(platform::Cp437ToUtf8(stored), source);
      std::string back;
      EXPECT_TRUE(platform::Utf8ToCp437(source, back));
      EXPECT_EQ(back, stored);
    }
  }
}

TEST(Catalogue, AccentedLettersAndSignsAreSingleCodePageBytes) {
  struct Case {
    const char* edition;
    MessageId id;
    const char* bytes;  // a piece of the stored text (octal where a letter follows)
  };
  // A hex escape in C++ takes in all hex digits that follow it, so \xA8 before "Desea" would
  // swallow the D and the e. Octal escapes end after three digits: \250 is 168, \255 is 173 and
  // \224 is 148.
  const Case cases[] = {
      {"fr", MSG_RESTORE_COLOURS, "D\x82sirez"},  // é 130
      {"de", MSG_COLOUR_BACK, "schlie\xE1t"},     // ß 225
      {"es", MSG_CUR_WIDTH, "tama\xA4o"},         // ñ 164
      {"es", MSG_RESTORE_COLOURS, "\250Desea"},   // ¿ 168
      {"es", MSG_CONGRATS, "\255Felicidades!"},   // ¡ 173
      {"ca", MSG_LEAVE_4, "cancel\xFAla"},        // · 250
      {"fr", MSG_ASK_WIDTH, "(de 10 \x85 39):"},  // à 133
      {"ca", MSG_NO_MEMORY, "mem\x95ria"},        // ò 149
      {"ca", MSG_ASK_WIDTH, "Introdu\x8Bu"},      // ï 139
      {"de", MSG_RESTORE_COLOURS, "M\224chten"},  // ö 148
      {"fr", MSG_DATE, "Ao\x96t 1999"},           // û 150
  };
  for (const Case& c : cases) {
    const char* text = TablesOf(c.edition).text(c.id);
    ASSERT_NE(text, nullptr);
    // The piece may stand anywhere in the text, so rewording the rest of a message does not break
    // the case.
    EXPECT_NE(std::string_view(text).find(c.bytes), std::string_view::npos)
        << c.edition << ": " << platform::Cp437ToUtf8(text);
  }
}

TEST(Catalogue, CompileTimeTableMapsCharactersToTheirCodePageBytes) {
  struct Case {
    char32_t codePoint;
    int byte;
  };
  // Printable ASCII keeps its own value, accented letters and signs go to the upper half, and -1
  // means that there is no byte.
  const Case cases[] = {
      {U'A', 65},
      {U' ', 32},
      {U'~', 126},
      {U'é', 130},
      {U'ß', 225},
      {U'ñ', 164},
      {U'¿', 168},
      {U'¡', 173},
      {U'·', 250},
      {U'à', 133},
      {U'ç', 135},
      {U'ò', 149},
      {U'ï', 139},
      {U'Ç', 128},
      {U'\u00A0', 255},
      // Not in the code page, or control codes that no text may hold.
      {U'€', -1},
      {0x1F600, -1},
      {U'œ', -1},
      {U'\t', -1},
      {U'\n', -1},
      {0x7F, -1},
  };
  for (const Case& c : cases) {
    // The cast makes a failure print the code point as a number.
    EXPECT_EQ(lang::Cp437ByteOf(c.codePoint), c.byte) << static_cast<uint32_t>(c.codePoint);
  }
  // Going from byte to character and back must give the same byte, so no two bytes of the upper
  // half may share a character. The lower half is left out because its control codes have no byte
  // here.
  for (int byte = 128; byte < 256; ++byte) {
    EXPECT_EQ(lang::Cp437ByteOf(platform::Cp437ToUnicode(static_cast<uint8_t>(byte))), byte);
  }
}

TEST(Catalogue, Utf8DecoderRejectsMalformedAndOverlongSequences) {
  struct Case {
    const char* text;
    int32_t codePoint;
  };
  // The refused inputs are a sequence cut short, a wrong second byte, a continuation byte on its
  // own, two overlong forms of the slash, and ED A0 80, which would be the surrogate D800.
  const Case cases[] = {
      {"a", 'a'},           {"\xC3\xA9", 0xE9},   {"\xE2\x82\xAC", 0x20AC},
      {"\xC3", -1},         {"\xC3(", -1},        {"\x80", -1},
      {"\xC0\xAF", -1},     {"\xE0\x80\xAF", -1}, {"\xF0\x9F\x98\x80", 0x1F600},
      {"\xED\xA0\x80", -1},
  };
  for (const Case& c : cases) {
    size_t pos = 0;
    EXPECT_EQ(platform::DecodeUtf8(c.text, pos), c.codePoint) << c.text;
    // The decoder moves pos itself. Even for a sequence cut short, such as C3 alone, it may reach
    // the terminating zero but not go beyond it.
    EXPECT_LE(pos, std::strlen(c.text)) << "never reads past the end";
  }
}

// The texts that tell the keys must agree with the keys the profile takes.
TEST(Catalogue, QuestionsAndMenuLinesNameTheProfilesKeys) {
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    const EditionProfile& profile = edition.tables.profile;
    // Only the yes key differs between editions; a yes key of S, for example, must appear as
    // (S/N).
    const std::string answers = std::string("(") + char(profile.yesUpper) + "/N)";
    EXPECT_NE(std::string_view(edition.tables.text(MSG_RESTORE_COLOURS)).find(answers),
              std::string_view::npos);
    EXPECT_NE(std::string_view(edition.tables.text(MSG_SAVE_COLOURS)).find(answers),
              std::string_view::npos);
    // ASCII letters differ by 32 between the cases, as Y is 89 and y is 121, so the yes key has to
    // be an unaccented letter.
    EXPECT_EQ(profile.yesLower, profile.yesUpper + 32);
    // The order must match menuHotkeys, because line i is compared with hotkey i.
    const MessageId menu[5] = {MSG_MENU_PLAY, MSG_MENU_LEVEL, MSG_MENU_COLOURS, MSG_MENU_RECORDS,
                               MSG_MENU_EXIT};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(edition.tables.text(menu[i])[0], char(profile.menuHotkeys[i]))
          << "choice " << i + 1;
      EXPECT_EQ(edition.tables.text(menu[i])[1], ':');
    }
    // The stored text has one byte for each character, so its length in bytes is the number of
    // letters.
    EXPECT_EQ(std::strlen(edition.tables.text(TITLE_WORD)), profile.titleLetterCount);
    EXPECT_STREQ(profile.code, edition.code);
  }
}

TEST(Catalogue, ElementKeysAndCustomLineAreTheSameInEveryEdition) {
  const lang::EditionTables& english = lang::kEnglishEdition;
  for (const Edition& edition : kEditions) {
    SCOPED_TRACE(edition.code);
    // Counting through the ids relies on the fifteen element messages being consecutive in
    // MessageId.
    for (int id = MSG_ELEMENT_1; id <= MSG_ELEMENT_15; ++id) {
      const char* name = edition.tables.text(static_cast<MessageId>(id));
      // The first character of the name is the element's key, and English serves as the model for
      // the others.
      EXPECT_EQ(name[0], english.text(static_cast<MessageId>(id))[0]) << "element " << id;
      EXPECT_LE(std::strlen(name), 25u);
    }
    EXPECT_EQ(std::string_view(edition.tables.text(MSG_LEVEL_CUSTOM)).substr(0, 4), "P - ");
    EXPECT_STREQ(edition.tables.text(MSG_AUTHOR), english.text(MSG_AUTHOR));
  }
}

TEST(Catalogue, BlanksAndLongestNamesAreKeptWhole) {
  struct Case {
    const char* edition;
    MessageId id;
    const char* utf8;
  };
  // The first three names are exactly 25 characters long, the most that the element test allows.
  // The others have blanks at the start, at the end or doubled inside, which trimming would lose;
  // the German mines text ends in a blank because a number is joined to it.
  const Case cases[] = {
      {"ca", MSG_ELEMENT_8, "B. Fons de la zona de joc"},
      {"ca", MSG_ELEMENT_14, "F. Nombres dels marcadors"},
      {"es", MSG_ELEMENT_9, "C. Bordes de las casillas"},
      {"de", MSG_ASK_MINES, "  Geben Sie die Zahl von Minen ein (von 10 zu "},
      {"en", MSG_RECORDS_HEAD_TIME, " Time "},
      {"en", MSG_NEWREC_HEAD, "Lv.Name                       Time"},
      {"es", MSG_ASK_WIDTH, "Introduzca el nuevo tamaño  (de 10 a 39):"},
      {"en", MSG_LEAVE_3, "left mouse button or Y key  leaves"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::Cp437ToUtf8(TablesOf(c.edition).text(c.id)), c.utf8) << c.edition;
  }
}

TEST(Catalogue, LookupOutsideTheIdsFindsNothing) {
  for (const Edition& edition : kEditions) {
    // kMessageCount is the first value past the last id, and 255 lies further out.
    EXPECT_EQ(edition.tables.text(kMessageCount), nullptr) << edition.code;
    EXPECT_EQ(edition.tables.text(static_cast<MessageId>(255)), nullptr) << edition.code;
  }
}

TEST(EditionSelect, TextAndProfileFollowTheSelectedEdition) {
  for (const Edition& edition : kEditions) {
    SelectEditionForTests(edition.code);
    EXPECT_EQ(&Profile(), &edition.tables.profile);
    // This compares pointers, not characters: Text must hand out the selected edition's own stored
    // string.
    EXPECT_EQ(Text(TITLE_WORD), edition.tables.text(TITLE_WORD));
  }
  // The loop ends on Catalan, and the selection would otherwise stay in force for later tests in
  // the same process.
  SelectEditionForTests("en");
}

// Run in a freshly started copy of the test program, before anything selects.
TEST(EditionSelectDeathTest, EnglishIsTheDefault) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The comparison runs in the child process, whose exit code is all that comes back: 0 when both
  // the code and the title word are English.
  EXPECT_EXIT(std::exit(std::strcmp(Profile().code, "en") == 0 &&
                                std::strcmp(Text(TITLE_WORD), "Zandovelix") == 0
                            ? 0
                            : 1),
              testing::ExitedWithCode(0), "");
}

TEST(EditionSelectDeathTest, UnknownCodeStopsTheTestProgram) {
  EXPECT_DEATH(SelectEditionForTests("it"), "no edition");
  // A null code must end with the same message; a plain crash without it would fail the match.
  EXPECT_DEATH(SelectEditionForTests(nullptr), "no edition");
}

}  // namespace
