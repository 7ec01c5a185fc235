// Start-up checks, the colour questions and the shutdown, run for real.
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_select.h"
#include "pc/video.h"
#include "records/colour_table.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "support/file_bytes.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

using platform::ScriptedMachine;

using test_support::ReadFile;
using test_support::WriteFile;

// A fresh current directory holding the three image files.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.CopyImageFiles(GAME_IMAGE_DIR);
    SelectEditionForTests("en");
    GameSettings = DefaultGameSettings();
    ResetColourTable();
    graphics::ResetGraphicsState();
  }
  // The exit code, or nothing when the script ran out while the game waited.
  std::optional<int> Run() {
    try {
      return RunProgram();
    } catch (const platform::ProgramExit& e) {
      return e.code;
    } catch (const platform::ScriptEnded&) {
      return std::nullopt;
    }
  }
  test_support::ScratchDirectory scratch_{"start_up_test"};
  ScriptedMachine m;
};

TEST_F(StartUp, EachFailedCheckPrintsItsMessageAndExitCode) {
  const struct {
    const char* edition;
    const char* what;
    int code;
    const char* output;
  } cases[] = {
      {"en", "display", 1, "This program requires a VGA-compatible video device.\n"},
      {"en", "mouse", 2, "This program requires a mouse and its corresponding device driver.\n"},
      {"es", "mouse", 2,
       "Para ejecutar Morquetalo debe instalar un ratón y cargar un controlador de\n"
       "dispositivo adecuado.\n"},
      {"en", "memory", 5, "There is not enough available memory.\n"},
      {"en", "images", 3,
       "Cannot find necessary .DSS files. Make sure the current directory is set\nproperly.\n"},
      {"de", "processor", 4, "Dieses Programm benötigt eine 80286 oder höhere Verarbeitung.\n"},
      {"ca", "display", 1, "Aquest programa requereix adaptador de vídeo VGA\n"},
  };
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    SelectEditionForTests(c.edition);
    std::string what = c.what;
    if (what == "display") fresh->displayAvailable = false;
    if (what == "mouse") fresh->pointerAvailable = false;
    if (what == "memory") fresh->memoryAvailable = 76448;
    if (what == "processor") fresh->processor80286 = false;
    if (what == "images") fs::remove("NORMAL.DSS");
    EXPECT_EQ(Run(), c.code) << c.edition << " " << what;
    EXPECT_EQ(fresh->Stdout(), c.output) << c.edition << " " << what;
    EXPECT_FALSE(fresh->ScreenOpen()) << "no window opens before the checks pass";
    EXPECT_FALSE(fs::exists("NIVELL"));
    if (what == "images") fs::copy_file(fs::path(GAME_IMAGE_DIR) / "NORMAL.DSS", "NORMAL.DSS");
  }
}

// The runs of framebuffer rows above the window's button that hold text
// (white pixels): one for each line drawn.
int TextLinesInTheWindow() {
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < 390; ++y) {
    const uint8_t* row = platform::Video().pixels + y * platform::kScreenWidth;
    const bool text =
        std::find(row, row + platform::kScreenWidth, 15) != row + platform::kScreenWidth;
    if (text && !inLine) ++lines;
    inLine = text;
  }
  return lines;
}

// Started from a launcher the standard output is no terminal: the missing
// pictures (with the folders where they were looked for) or memory are also
// told in the game's own window, titled with the edition's name, until a key
// or a click; the printed lines and the exit code stay. At a terminal, or
// with no display, no window opens.
TEST_F(StartUp, FatalMessageAlsoShowsInTheGamesWindowWhenNoTerminalReadsIt) {
  const struct {
    const char* edition;
    const char* what;
    bool terminal;
    int code;
    const char* title;
    int lines;
    const char* output;
  } cases[] = {
      // The two lines, "Looked for them in:", the current and the installed folder.
      {"en", "images", false, 3, "Zandovelix", 5,
       "Cannot find necessary .DSS files. Make sure the current directory is set\nproperly.\n"},
      {"fr", "images", false, 3, "Bourle-tase", 5,
       "Un ou plus fichiers nécessaires manquent pour éxécuter ce programme.\n"
       "Assurez-vous que vous appelez le programme depuis le directoire correct.\n"},
      {"es", "memory", false, 5, "Morquetalo", 1, "No hay suficiente memoria convencional.\n"},
      {"en", "images", true, 3, nullptr, 0,
       "Cannot find necessary .DSS files. Make sure the current directory is set\nproperly.\n"},
      {"en", "display", false, 1, nullptr, 0,
       "This program requires a VGA-compatible video device.\n"},  // nowhere to show it
  };
  for (const auto& c : cases) {
    for (const bool byClick : {false, true}) {
      ScriptedMachine fresh;
      SelectEditionForTests(c.edition);
      graphics::ResetGraphicsState();
      const std::string what = c.what;
      fresh->stdoutTerminal = c.terminal;
      fresh->installedPicturesFolder = "/nowhere/share/zandovelix/";
      if (what == "images") fs::remove("NORMAL.DSS");
      if (what == "memory") fresh->memoryAvailable = 76448;
      if (what == "display") fresh->displayAvailable = false;
      const std::string where = std::string(c.edition) + " " + what + (byClick ? " click" : " key");
      if (!c.title) {
        EXPECT_EQ(Run(), c.code) << where;
        EXPECT_FALSE(fresh->ScreenOpen()) << where;
        EXPECT_EQ(fresh->Stdout(), c.output) << where;
      } else {
        // Until the player answers, the window stays up with the lines.
        EXPECT_EQ(Run(), std::nullopt) << where << ": the window did not wait";
        ASSERT_TRUE(fresh->ScreenOpen()) << where;
        EXPECT_EQ(fresh->WindowTitle(), c.title) << where;
        EXPECT_EQ(platform::Video().height, 480) << where;
        EXPECT_EQ(TextLinesInTheWindow(), c.lines) << where;
        EXPECT_EQ(fresh->Stdout(), c.output) << where << ": the lines are still printed";
      }
      if (what == "images") fs::copy_file(fs::path(GAME_IMAGE_DIR) / "NORMAL.DSS", "NORMAL.DSS");
      if (!c.title) break;
      // Answered, the window closes and the program ends with the message's code.
      ScriptedMachine answered;
      SelectEditionForTests(c.edition);
      graphics::ResetGraphicsState();
      answered->stdoutTerminal = false;
      if (what == "images") fs::remove("NORMAL.DSS");
      if (what == "memory") answered->memoryAvailable = 76448;
      if (byClick) {
        answered->Click(500, 320, 410);
      } else {
        answered->Key(500, 13);
      }
      EXPECT_EQ(Run(), c.code) << where;
      EXPECT_FALSE(answered->ScreenOpen()) << where;
      EXPECT_TRUE(answered->ScriptUsedUp()) << where;
      if (what == "images") fs::copy_file(fs::path(GAME_IMAGE_DIR) / "NORMAL.DSS", "NORMAL.DSS");
    }
  }
}

// A host with a box of its own (the page) shows the lines there, and the
// game draws no window of its own: it ends at once with the message's code.
TEST_F(StartUp, FatalMessageGoesToTheHostsOwnBoxWhereItHasOne) {
  ScriptedMachine fresh;
  SelectEditionForTests("es");
  fresh->stdoutTerminal = false;
  fresh->hostMessageBox = true;
  fs::remove("NORMAL.DSS");
  EXPECT_EQ(Run(), 3);
  EXPECT_FALSE(fresh->ScreenOpen());
  ASSERT_EQ(fresh->MessageBoxes().size(), 1u);
  EXPECT_EQ(fresh->MessageBoxes()[0].title, "Morquetalo");
  EXPECT_EQ(fresh->MessageBoxes()[0].text,
            "Morquetalo no encuentra los archivos de gráficos necesarios para su\n"
            "funcionamiento. Asegúrese de que el directorio de trabajo apunta correctamente.");
  fs::copy_file(fs::path(GAME_IMAGE_DIR) / "NORMAL.DSS", "NORMAL.DSS");
}

// Each check runs only when the ones before it passed: with two faults, only
// the earlier check speaks.
TEST_F(StartUp, ChecksRunInTheirOrder) {
  const struct {
    bool processor, display, mouse, memory, images;
    int code;
    const char* output;
  } cases[] = {
      {false, false, true, true, true, 4, "This program requires a 80286 processor or higher.\n"},
      {true, false, false, true, true, 1, "This program requires a VGA-compatible video device.\n"},
      {true, true, false, false, true, 2,
       "This program requires a mouse and its corresponding device driver.\n"},
      {true, true, true, false, false, 5, "There is not enough available memory.\n"},
  };
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    fresh->processor80286 = c.processor;
    fresh->displayAvailable = c.display;
    fresh->pointerAvailable = c.mouse;
    if (!c.memory) fresh->memoryAvailable = 76448;
    if (!c.images) {
      for (const char* name : {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"}) fs::remove(name);
    }
    EXPECT_EQ(Run(), c.code);
    EXPECT_EQ(fresh->Stdout(), c.output) << "exit code " << c.code;
  }
}

TEST_F(StartUp, JustEnoughMemoryStarts) {
  m->memoryAvailable = 76449;
  m->Key(0, 27);     // skips the title
  m->Key(1500, 27);  // menu: exit
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(m->WindowTitle(), "Zandovelix");
}

TEST_F(StartUp, ExitThroughTheMenuAlwaysWritesTheSettings) {
  m->Key(0, 'q');
  m->Key(1500, 'e');
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ReadFile("NIVELL"), std::string("\x0a\x0a\x0a\x0a\x00\x01", 6));
  EXPECT_FALSE(fs::exists("COLORS")) << "no colour question without the editor";
  EXPECT_EQ(platform::Video().mode, platform::kTextMode);
}

// Every choice runs its screen and comes back to a title that plays again:
// each visit is skipped with "e", which would choose Exit if the animation
// had not taken it.
TEST_F(StartUp, MainLoopRunsEachChoiceAndReplaysTheTitle) {
  ResetGameRecords();
  m->Key(0, 'e');
  m->Key(1500, 's');  // level screen
  m->Key(2000, 'e');  // level E: 26 x 19, 100 mines
  m->Key(2500, 'e');
  m->Key(4000, 'b');  // best times
  m->Key(4500, 'x');  // closes them
  m->Key(5000, 'e');
  m->Key(6500, 'p');  // play: level E's board
  m->Key(7500, 27);   // offers to leave
  m->Key(8000, 'y');  // left by Esc: back to the menu
  m->Key(8500, 'e');
  m->Key(10000, 'e');  // exit
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m->ScriptUsedUp());
  EXPECT_TRUE(GameAbandoned);
  EXPECT_EQ(CellsLeft, 26 * 19) << "the game was played on the level chosen before it";
  EXPECT_EQ(ReadFile("NIVELL"), std::string("\x1a\x13\x05\x64\x00\x01", 6));
}

// The restore question takes only the edition's yes letter or N.
TEST_F(StartUp, RestoreQuestionTakesOnlyTheYesLetterOrN) {
  std::string saved(48, '\0');
  for (int i = 0; i < 48; ++i) saved[i] = static_cast<char>(i % 64);
  const struct {
    const char* edition;
    const char* keys;
    bool restored;
  } cases[] = {
      {"en", "\r\x1bxy", true}, {"en", "Yn", true}, {"en", "n", false}, {"de", "YyJ", true},
      {"de", "Yn", false},      {"fr", "0o", true}, {"es", "s", true},  {"ca", "\rN", false},
  };
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    SelectEditionForTests(c.edition);
    ResetColourTable();
    WriteFile("COLORS", saved);
    fresh->Click(0, 300, 100);  // the mouse plays no part
    for (const char* k = c.keys; *k; ++k) fresh->Key(10, static_cast<uint8_t>(*k));
    fresh->Key(200, 27);   // title skip
    fresh->Key(1700, 27);  // exit
    EXPECT_EQ(Run(), 0) << c.edition << " " << c.keys;
    EXPECT_EQ(ColourTable[5].red, c.restored ? 15 : kBuiltInColourTable[5].red)
        << c.edition << " " << c.keys;
    EXPECT_EQ(ReadFile("COLORS"), saved) << "the file is left as it was";
  }
}

// A damaged COLORS is passed over as if missing: no question holds up the
// start, where a usable one waits for its answer (Esc is none).
TEST_F(StartUp, OnlyAUsableColourSchemeIsOffered) {
  std::string tooBright(48, '\x14');
  tooBright[20] = 64;
  const struct {
    const char* what;
    std::string bytes;
    bool asked;
  } cases[] = {
      {"usable", std::string(48, '\x14'), true},
      {"short", std::string(47, '\x14'), false},
      {"long", std::string(49, '\x14'), true},
      {"out of range", tooBright, false},
  };
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    ResetColourTable();
    WriteFile("COLORS", c.bytes);
    fresh->Key(200, 27);   // title skip
    fresh->Key(1700, 27);  // exit
    const std::optional<int> code = Run();
    if (c.asked) {
      EXPECT_FALSE(code.has_value()) << c.what << ": the question waits for its answer";
    } else {
      EXPECT_EQ(code, 0) << c.what;
      EXPECT_EQ(ColourTable[5].red, kBuiltInColourTable[5].red) << c.what;
    }
    EXPECT_EQ(ReadFile("COLORS"), c.bytes) << c.what << ": the file is left as it was";
  }
}

// Opening a colour in the editor makes the exit ask whether to keep the
// scheme, even when the value typed is the one it had; only the edition's yes
// letter or N answers.
TEST_F(StartUp, SaveQuestionAtExitFollowsTheColourEditor) {
  const struct {
    const char* edition;
    char coloursKey, exitKey;
    const char* typed;  // for element A: screen background, built in 0, 35, 35
    const char* answers;
    bool saved;
    const char* savedEntry0;
  } cases[] = {
      {"en", 'c', 'e', "a1\r2\r3\r", "\rxy", true, "\x01\x02\x03"},
      {"en", 'c', 'e', "a1\r2\r3\r", "n", false, ""},
      {"de", 'f', 'e', "a1\r2\r3\r", "YJ", true, "\x01\x02\x03"},
      {"fr", 'c', 's', "a1\r2\r3\r", "0o", true, "\x01\x02\x03"},
      {"en", 'c', 'e', "a0\r35\r35\r", "y", true, "\x00\x23\x23"},
  };
  for (const auto& c : cases) {
    ScriptedMachine fresh;
    SelectEditionForTests(c.edition);
    ResetColourTable();
    fs::remove("COLORS");
    fresh->Key(0, 'q');  // skips the title
    fresh->Key(1500, static_cast<uint8_t>(c.coloursKey));
    fresh->Type(2000, c.typed);
    fresh->Key(2500, 27);   // leaves the editor
    fresh->Key(3000, 'q');  // skips the title
    fresh->Key(4500, static_cast<uint8_t>(c.exitKey));
    fresh->Type(5000, c.answers);
    EXPECT_EQ(Run(), 0) << c.edition << " " << c.answers;
    ASSERT_EQ(fs::exists("COLORS"), c.saved) << c.edition << " " << c.answers;
    if (c.saved) {
      std::string expected(48, '\0');
      for (int i = 0; i < 16; ++i) {
        expected[3 * i] = static_cast<char>(kBuiltInColourTable[i].red);
        expected[3 * i + 1] = static_cast<char>(kBuiltInColourTable[i].green);
        expected[3 * i + 2] = static_cast<char>(kBuiltInColourTable[i].blue);
      }
      expected.replace(0, 3, c.savedEntry0, 3);  // what was typed for entry 0
      EXPECT_EQ(ReadFile("COLORS"), expected) << c.edition;
    }
    EXPECT_EQ(ReadFile("NIVELL").size(), 6u) << "the settings are written after the question";
  }
}

}  // namespace
