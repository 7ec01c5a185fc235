// Where a started game finds its pictures and keeps its saved files: a game
// folder keeps everything, elsewhere the installed pictures and the player's
// folder serve, and without pictures anywhere the start fails as always.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"
#include "lang/edition_select.h"
#include "records/colour_table.h"
#include "records/game_settings.h"
#include "shell/start_up.h"
#include "support/scratch_directory.h"

namespace fs = std::filesystem;

namespace {

using platform::ScriptedMachine;

const std::string kCustomBytes{15, 12, 0, 26, 0, 0};
const std::string kLevelJBytes{10, 10, 10, 10, 0, 1};
const char kNoImages[] =
    "Cannot find necessary .DSS files. Make sure the current directory is set\nproperly.\n";

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A scratch tree: game/ and installed/ hold the pictures, elsewhere/ is
// empty, and the player's folder is player/zandovelix/ (not made yet).
class FileFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"game", "installed", "elsewhere"}) fs::create_directory(folder);
    for (const char* name : {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"}) {
      fs::copy_file(fs::path(GAME_IMAGE_DIR) / name, fs::path("game") / name);
      fs::copy_file(fs::path(GAME_IMAGE_DIR) / name, fs::path("installed") / name);
    }
    SelectEditionForTests("en");
  }
  fs::path At(const char* relative) const { return scratch_.path() / relative; }
  std::string Folder(const char* relative) const { return At(relative).string() + "/"; }
  // One start from the folder: title skipped, Exit chosen.
  std::optional<int> StartIn(const char* folder) {
    fs::current_path(At(folder));
    ScriptedMachine m;
    m->installedPicturesFolder = installed;
    m->playerFilesFolder = player;
    GameSettings = DefaultGameSettings();
    ResetColourTable();
    graphics::ResetGraphicsState();
    m->Key(200, 27);
    m->Key(1700, 27);
    std::optional<int> code;
    try {
      code = RunProgram();
    } catch (const platform::ProgramExit& e) {
      code = e.code;
    } catch (const platform::ScriptEnded&) {
    }
    output = m->Stdout();
    fs::current_path(scratch_.path());
    return code;
  }
  test_support::ScratchDirectory scratch_{"file_folders_test"};
  std::string installed = Folder("installed");
  std::string player = Folder("player/zandovelix");
  std::string output;
};

TEST_F(FileFolders, StartedInAGameFolderEverythingStaysThere) {
  WriteFile(At("game/NIVELL"), kCustomBytes + '\x1A');
  EXPECT_EQ(StartIn("game"), 0);
  EXPECT_EQ(GameSettings.width, 15);
  EXPECT_EQ(ReadFile(At("game/NIVELL")), kCustomBytes);
  EXPECT_FALSE(fs::exists(At("player")));
  EXPECT_EQ(std::distance(fs::directory_iterator(At("game")), {}), 4);
}

// Also where the folder holds only some of the pictures.
TEST_F(FileFolders, StartedElsewhereTheSavedFilesAreThePlayersOwn) {
  fs::copy_file(At("game/TITOL.DSS"), At("elsewhere/TITOL.DSS"));
  EXPECT_EQ(StartIn("elsewhere"), 0);
  EXPECT_EQ(ReadFile(At("player/zandovelix/NIVELL")), kLevelJBytes);
  WriteFile(At("player/zandovelix/NIVELL"), kCustomBytes);

  EXPECT_EQ(StartIn("elsewhere"), 0);
  EXPECT_EQ(GameSettings.width, 15) << "the board comes from the player's folder";
  EXPECT_EQ(ReadFile(At("player/zandovelix/NIVELL")), kCustomBytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(At("elsewhere")), {}), 1);
  EXPECT_TRUE(fs::exists(At("installed/NORMAL.DSS")));
  EXPECT_EQ(std::distance(fs::directory_iterator(At("installed")), {}), 3);
}

// Without a player's folder nothing is kept: the saved files read as
// missing and the current directory, which is no game folder, gets none.
TEST_F(FileFolders, WithoutAPlayersFolderNothingIsSaved) {
  WriteFile(At("elsewhere/NIVELL"), kCustomBytes);
  player.clear();
  EXPECT_EQ(StartIn("elsewhere"), 0);
  EXPECT_EQ(GameSettings.level, 10) << "a NIVELL in the current directory is not read";
  EXPECT_EQ(ReadFile(At("elsewhere/NIVELL")), kCustomBytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(At("elsewhere")), {}), 1);
  EXPECT_FALSE(fs::exists(At("player")));
}

// A FIFO in a picture's place is no picture: the start fails at once.
TEST_F(FileFolders, WithoutPicturesAnywhereTheStartFails) {
  const struct {
    const char* what;
    std::string installedFolder;
    const char* fifo;
  } cases[] = {
      {"no installed folder", "", nullptr},
      {"installed folder without BANDERA.DSS", Folder("installed"), "installed/BANDERA.DSS"},
      {"installed folder not fitting", std::string(5000, 'x') + "/", nullptr},
      {"a FIFO NORMAL.DSS in a game folder", "", "game/NORMAL.DSS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    installed = c.installedFolder;
    if (c.fifo) {
      fs::remove(At(c.fifo));
      ASSERT_EQ(mkfifo(At(c.fifo).c_str(), 0644), 0);
    }
    alarm(30);  // a FIFO opened for reading would wait for ever
    EXPECT_EQ(StartIn(c.fifo && std::string(c.fifo).starts_with("game") ? "game" : "elsewhere"), 3);
    alarm(0);
    EXPECT_EQ(output, kNoImages);
    EXPECT_FALSE(fs::exists(At("player")));
    EXPECT_EQ(std::distance(fs::directory_iterator(At("elsewhere")), {}), 0);
  }
}

}  // namespace
