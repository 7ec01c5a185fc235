// The lines built from catalogue texts and numbers, in each edition.
#include "lang/composed_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/scripted/scripted_backend.h"
#include "lang/edition_select.h"
#include "pc/cp437.h"

namespace {

// Builds whole lines from catalogue pieces and numbers and compares them with the full text
// expected on the screen, which shows blanks, padding and joins that single messages do not. Most
// tests list Case entries and hand them to Check, which selects the edition, calls the builder and
// converts the result from the code page to UTF-8. The start-up test reads the scripted machine's
// output instead.
struct Case {
  const char* edition;
  // A function rather than a finished string, because the line has to be built after its edition
  // is selected.
  std::function<std::string()> build;
  const char* utf8;
};

class ComposedLines : public testing::Test {
 protected:
  // The selected edition outlives a test, so English is restored even when a check fails.
  void TearDown() override { SelectEditionForTests("en"); }

  static void Check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      SelectEditionForTests(c->edition);
      EXPECT_EQ(platform::Cp437ToUtf8(c->build()), c->utf8) << c->edition;
    }
  }
};

TEST_F(ComposedLines, CreditIsFollowedDirectlyByTheAuthor) {
  const Case cases[] = {
      {"en", CreditLine, "Programming, design and translation by Tovan Quirl"},
      {"es", CreditLine, "Programación, diseño y traducción: Tovan Quirl"},
      {"ca", CreditLine, "Programat per Tovan Quirl"},
  };
  Check(std::begin(cases), std::end(cases));
}

// The level number becomes a letter counted from A, so 3 gives C and 10 gives J. French and
// Catalan have no closing text and end on the letter.
TEST_F(ComposedLines, RecordLevelLineEndsAsTheEditionSays) {
  const Case cases[] = {
      {"en", [] { return RecordLevelLine(3); }, "for level C!"},
      {"es", [] { return RecordLevelLine(10); }, "del nivel J!"},
      {"de", [] { return RecordLevelLine(5); }, "des Niveau E geschlagen."},
      {"fr", [] { return RecordLevelLine(5); }, "du niveau E"},
      {"ca", [] { return RecordLevelLine(1); }, "nivell A"},
  };
  Check(std::begin(cases), std::end(cases));
}

// Mines are padded on the left to three places: 80 becomes " 80", which gives two blanks after the
// comma. The sizes here all have two digits and need no padding.
TEST_F(ComposedLines, LevelLinesAlignSizesInTwoAndMinesInThree) {
  const Case cases[] = {
      {"en", [] { return LevelLine(3, 32, 23, 145); }, "Level C - 32 x 23, 145 mines"},
      {"en", [] { return LevelLine(6, 23, 17, 80); }, "Level F - 23 x 17,  80 mines"},
      {"de", [] { return LevelLine(10, 10, 10, 10); }, "Niveau J - 10 x 10,  10 Minen"},
      {"es", [] { return LevelLine(1, 39, 27, 210); }, "Nivel A - 39 x 27, 210 minas"},
      {"ca", [] { return LevelLine(8, 16, 13, 35); }, "Nivell H - 16 x 13,  35 mines"},
  };
  Check(std::begin(cases), std::end(cases));
}

// The largest mine count is padded to four places, so 98 gets two more blanks and 1051 none. 1051
// is 39 * 27 - 2, the limit for the largest board.
TEST_F(ComposedLines, CustomBoardLines) {
  const Case cases[] = {
      {"en", [] { return CurrentWidthLine(39); }, "Current horizontal size is: 39"},
      {"fr", [] { return CurrentHeightLine(10); }, "La mesure verticale actuelle est: 10"},
      {"en", [] { return MinesPrompt(98); }, "Please, input number of mines (from 10 to   98):"},
      {"en", [] { return MinesPrompt(1051); }, "Please, input number of mines (from 10 to 1051):"},
      {"de", [] { return MinesPrompt(98); },
       "  Geben Sie die Zahl von Minen ein (von 10 zu   98):"},
      {"es", [] { return MinesPrompt(323); }, "Introduzca la cantidad de minas (de 10 a  323):"},
  };
  Check(std::begin(cases), std::end(cases));
}

// The colour word stands in the middle and may be part of a longer word, as in Grünstärke. The
// closing blank belongs to the prompt, since the typed value follows it.
TEST_F(ComposedLines, BrightnessPromptJoinsItsThreePieces) {
  const Case cases[] = {
      {"en", [] { return BrightnessPrompt(ColourComponent::kRed); },
       "Input red component brightness (from 0 to 63): "},
      {"de", [] { return BrightnessPrompt(ColourComponent::kGreen); },
       "Geben Sie die Grünstärke ein (von 0 zu 63): "},
      {"fr", [] { return BrightnessPrompt(ColourComponent::kBlue); },
       "Introduisez l'intensité du bleu (de 0 à 63): "},
      {"ca", [] { return BrightnessPrompt(ColourComponent::kRed); },
       "Introduïu intensitat del vermell (de 0 a 63): "},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(ComposedLines, StartUpMessagesWriteOneLinePerPresentText) {
  struct StartUpCase {
    const char* edition;
    MessageId first, second;
    const char* output;
  };
  // A second text that is absent, as in the English mouse message, or kMessageCount in its place
  // adds no line, not even an empty one.
  const StartUpCase cases[] = {
      {"es", MSG_NEED_MOUSE, MSG_NEED_MOUSE_2,
       "Para ejecutar Morquetalo debe instalar un ratón y cargar un controlador de\n"
       "dispositivo adecuado.\n"},
      {"en", MSG_NEED_MOUSE, MSG_NEED_MOUSE_2,
       "This program requires a mouse and its corresponding device driver.\n"},
      {"en", MSG_NO_IMAGES_1, MSG_NO_IMAGES_2,
       "Cannot find necessary .DSS files. Make sure the current directory is set\nproperly.\n"},
      {"de", MSG_NEED_VGA, kMessageCount,
       "Dieses Programm verlangt einen kompatibel mit VGA Videoadapter.\n"},
  };
  for (const StartUpCase& c : cases) {
    // A new machine for each case starts with empty output, so the comparison sees this message
    // alone.
    platform::ScriptedMachine m;
    SelectEditionForTests(c.edition);
    WriteStartUpMessage(c.first, c.second);
    // Compared without conversion: the output is already UTF-8, as the ó in the Spanish case
    // shows.
    EXPECT_EQ(m->Stdout(), c.output) << c.edition;
  }
}

}  // namespace
