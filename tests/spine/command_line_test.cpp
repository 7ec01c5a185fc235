// --help and --version answer and end the program; every other argument is
// left for the game, which reads none.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "host/scripted/scripted_backend.h"
#include "lang/edition_select.h"

namespace {

using platform::ScriptedMachine;

// The whole output is compared, so an extra line would fail too. The Catalan case passes an
// unknown word first and then both options: the word is skipped and only the help, the earlier
// option, is answered. The usage line shows the bare program name even where argv[0] holds a path.
TEST(CommandLine, HelpAndVersionAnswerInTheEditionsLanguage) {
  const struct {
    const char* edition;
    std::initializer_list<const char*> argv;
    const char* output;
  } cases[] = {
      {"en", {"/usr/games/zandovelix", "--version"}, "Zandovelix 1.0.0\n"},
      {"de", {"kolbetraxen", "--version"}, "Kolbetraxen 1.0.0\n"},
      {"en",
       {"/usr/games/zandovelix", "--help"},
       "Usage: zandovelix [--help | --version]\n"
       "A mine-clearing game for the mouse. It opens a window; other arguments are ignored.\n"
       "  --help     show this help\n"
       "  --version  show the version\n"},
      {"ca",
       {"tirvalosca", "x", "--help", "--version"},
       "Forma d'ús: tirvalosca [--help | --version]\n"
       "Un joc de buscar mines per al ratolí. Obre una finestra; els altres arguments s'ignoren.\n"
       "  --help     mostra aquesta ajuda\n"
       "  --version  mostra la versió\n"},
  };
  for (const auto& c : cases) {
    ScriptedMachine m;
    SelectEditionForTests(c.edition);
    // The list has no null pointer after its last argument, so the count alone marks its end.
    EXPECT_TRUE(AnswerCommandLine(static_cast<int>(c.argv.size()), c.argv.begin())) << c.output;
    EXPECT_EQ(m->Stdout(), c.output);
    EXPECT_FALSE(m->ScreenOpen());
  }
}

TEST(CommandLine, OtherArgumentsAreLeftAlone) {
  // These near misses show that an option must match whole, with both dashes. The first list names
  // its type because auto cannot deduce one from nested braces alone.
  for (const auto argv : {std::initializer_list<const char*>{"zandovelix"},
                          {"zandovelix", "-h"},
                          {"zandovelix", "--helpme", "-version", "help"}}) {
    ScriptedMachine m;
    SelectEditionForTests("en");
    EXPECT_FALSE(AnswerCommandLine(static_cast<int>(argv.size()), argv.begin()));
    EXPECT_EQ(m->Stdout(), "");
  }
}

}  // namespace
