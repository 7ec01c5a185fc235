#include "scenes.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board_plan.h"
#include "game/clock.h"
#include "game_run.h"
#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "lang/message_id.h"
#include "pc/console.h"
#include "pc/video.h"
#include "records/game_records.h"
#include "records/game_settings.h"
#include "shot_file.h"

namespace {

using platform::kLeft;
using platform::kRight;

constexpr uint8_t kEnter = 13, kEsc = 27;
// Any key that is no menu hotkey in any edition: it only skips the sliding.
constexpr uint8_t kSkipKey = 'q';
// The menu is up this long after the key that skips the title.
constexpr double kMenuUpMs = 1000;
// Grace after the last input before a waiting screen is pictured.
constexpr double kSettleMs = 1500;
// The last text row of the 640 x 200 mode, where the title's scroll writes.
constexpr int kScrollRow = 24;
constexpr int kLowModeHeight = 200, kHighModeHeight = 480;

struct Scene {
  const std::string& outDir;
  const char* edition;
  bool ok = true;

  // Pictures the screen as it is now, if the run ended as wanted.
  void Shoot(const char* screen, bool cameAsPlanned, const char* planned) {
    const std::string name = std::string(edition) + "_" + screen;
    if (!cameAsPlanned) {
      std::fprintf(stderr, "%s: the screen is not %s\n", name.c_str(), planned);
      ok = false;
      return;
    }
    if (!WriteShot(outDir, name)) {
      std::fprintf(stderr, "%s: cannot write into %s\n", name.c_str(), outDir.c_str());
      ok = false;
      return;
    }
    std::printf("wrote %s/%s.png\n", outDir.c_str(), name.c_str());
  }
};

uint8_t LowerCase(uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + 32) : c;
}

// --- Getting about the program ----------------------------------------------

// Every visit of the menu replays the title; a key makes it quick.
void SkipTitle(Plan& plan) {
  plan.Pause(150);
  plan.Key(kSkipKey, kMenuUpMs);
}

void ChooseFromMenu(Plan& plan, int choice) {
  plan.Key(LowerCase(Profile().menuHotkeys[choice - 1]), 400);
}

Plan ToMenuChoice(int choice) {
  Plan plan;
  SkipTitle(plan);
  ChooseFromMenu(plan, choice);
  return plan;
}

// The custom board entry up to the mine count, which is typed but not entered.
void TypeCustomBoard(Plan& plan, const char* width, const char* height, const char* mines) {
  plan.Key('p', 500);
  plan.Type(width, 160);
  plan.Key(kEnter, 500);
  plan.Type(height, 160);
  plan.Key(kEnter, 500);
  plan.Type(mines, 160);
}

// A predefined level chosen on the level screen, then the playing screen.
Plan ToLevelGame(char levelKey) {
  Plan plan = ToMenuChoice(2);
  plan.Key(static_cast<uint8_t>(levelKey), 300);
  SkipTitle(plan);
  ChooseFromMenu(plan, 1);
  return plan;
}

Plan ToCustomGame() {
  Plan plan = ToMenuChoice(2);
  TypeCustomBoard(plan, "20", "14", "40");
  plan.Key(kEnter, 300);
  SkipTitle(plan);
  ChooseFromMenu(plan, 1);
  return plan;
}

// --- Openings -----------------------------------------------------------------

// A game after its first click, with the board that click made.
struct Opening {
  Plan plan;
  BoardView board;
  double firstClickMs = 0;
};

// The mines are laid out from the time of day of the first click, so its
// moment picks the board. Tries the moments of the next 0.6 s and keeps the
// board whose opening is nearest the wanted share of the cells and leaves
// enough around it to flag and to chord.
bool FindOpening(const char* edition, const Plan& toGame, double share, Opening& best) {
  constexpr int kMoments = 60;
  constexpr int kScreenMiddleX = 320, kScreenMiddleY = 240;
  double bestDistance = 2;
  for (int k = 0; k < kMoments; ++k) {
    Opening tried{toGame, {}, 0};
    tried.plan.Pause(500 + 10.0 * k);
    tried.firstClickMs = tried.plan.Now();
    tried.plan.Click(kScreenMiddleX, kScreenMiddleY);
    GameRun run(edition);
    if (run.Play(tried.plan, 300) != RunEnd::kWaitingForInput || GameOver) continue;
    tried.board = ReadBoard();
    Cell chord{};
    if (BorderMines(tried.board).size() < 4 || BorderSafeCells(tried.board).size() < 4 ||
        !ChordCell(tried.board, chord) || HiddenNeighbours(tried.board, chord) < 3) {
      continue;
    }
    const double cells = tried.board.width * tried.board.height;
    const double distance = std::fabs(RevealedCount(tried.board) / cells - share);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = tried;
    }
  }
  return bestDistance < 2;
}

void ClickCell(Plan& plan, const BoardView& board, Cell cell, platform::MouseButton button = kLeft,
               double then = 600) {
  plan.Click(CellPixelX(board, cell), CellPixelY(board, cell), button, then);
}

void MoveOnto(Plan& plan, const BoardView& board, Cell cell) {
  plan.MoveTo(CellPixelX(board, cell) + 3, CellPixelY(board, cell) + 2);
}

// Plays on from the opening for a while as a careful player: two flags and a
// few reveals at the edge of the opening.
void PlayOn(Plan& plan, const BoardView& board) {
  const std::vector<Cell> mines = BorderMines(board);
  const std::vector<Cell> safe = BorderSafeCells(board);
  ClickCell(plan, board, mines[0], kRight, 1400);
  ClickCell(plan, board, safe[0], kLeft, 2100);
  ClickCell(plan, board, mines[1], kRight, 1700);
  ClickCell(plan, board, safe[1], kLeft, 1200);
  ClickCell(plan, board, safe[2], kLeft, 900);
}

// Every safe cell cleared, with a few flags set on the way.
void ClearBoard(Plan& plan, const BoardView& board, double msPerClick) {
  const std::vector<Cell> mines = BorderMines(board);
  for (size_t i = 0; i < mines.size() && i < 3; ++i) ClickCell(plan, board, mines[i], kRight);
  for (const Cell& cell : ClearingClicks(board)) ClickCell(plan, board, cell, kLeft, msPerClick);
}

// The screens of the 640 x 200 mode and those of the 640 x 480 mode.
bool LowMode() {
  return platform::Video().height == kLowModeHeight;
}
bool HighMode() {
  return platform::Video().height == kHighModeHeight;
}

bool GameGoesOn() {
  return HighMode() && !GameOver && !GameAbandoned;
}
bool GameWon() {
  return HighMode() && GameOver && !GameAbandoned && CellsLeft == GameSettings.mines;
}
bool GameLost() {
  return HighMode() && GameOver && !GameAbandoned && CellsLeft > GameSettings.mines;
}

// --- The scenes -----------------------------------------------------------------

// The title animation runs unskipped. Without input the program is stopped
// at its first look for input after a moment; the largest moment at which
// the scroll has not yet begun shows the finished title, half of it the
// letters still coming.
void TitleScenes(Scene& s) {
  auto scrolled = [&](double ms) {
    GameRun run(s.edition);
    return run.Play(Plan{}, ms) != RunEnd::kWaitingForInput ||
           platform::Console().row == kScrollRow;
  };
  double before = 1, after = 30000;
  if (scrolled(before) || !scrolled(after)) {
    s.Shoot("title", false, "the title animation");
    return;
  }
  while (after - before > 1) {
    const double middle = std::floor((before + after) / 2);
    (scrolled(middle) ? after : before) = middle;
  }
  {
    GameRun run(s.edition);
    s.Shoot("title_sliding",
            run.Play(Plan{}, std::floor(before / 2)) == RunEnd::kWaitingForInput && LowMode(),
            "the title animation");
  }
  GameRun run(s.edition);
  s.Shoot("title",
          run.Play(Plan{}, before) == RunEnd::kWaitingForInput && LowMode() &&
              platform::Console().row != kScrollRow,
          "the finished title");
}

void MenuScene(Scene& s) {
  Plan plan;
  plan.Key(kSkipKey, kMenuUpMs);
  plan.MoveTo(560, 152);
  GameRun run(s.edition);
  s.Shoot("menu", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && LowMode(), "the menu");
}

void LevelScenes(Scene& s) {
  {
    Plan plan = ToMenuChoice(2);
    plan.MoveTo(540, 96);
    GameRun run(s.edition);
    s.Shoot("level", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && LowMode(),
            "the level screen");
  }
  Plan plan = ToMenuChoice(2);
  TypeCustomBoard(plan, "20", "14", "40");
  GameRun run(s.edition);
  s.Shoot("custom_board", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && LowMode(),
          "the custom board entry");
}

// Level F: a game in progress, a chord held down, a loss and the leave box.
void GameScenes(Scene& s) {
  Opening opening;
  if (!FindOpening(s.edition, ToLevelGame('f'), 0.3, opening)) {
    s.Shoot("game", false, "a game with a usable opening");
    return;
  }
  const BoardView& board = opening.board;
  {
    Plan plan = opening.plan;
    PlayOn(plan, board);
    plan.Pause(opening.firstClickMs + 40000 - plan.Now());
    MoveOnto(plan, board, BorderMines(board)[2]);
    GameRun run(s.edition);
    s.Shoot("game",
            run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && GameGoesOn() &&
                ElapsedSeconds >= 40,
            "a game in progress with the clock running");
  }
  {
    Plan plan = opening.plan;
    Cell chord{};
    ChordCell(board, chord);
    for (const Cell& mine : BorderMines(board)) {
      if (std::abs(mine.column - chord.column) <= 1 && std::abs(mine.row - chord.row) <= 1) {
        ClickCell(plan, board, mine, kRight, 1500);
        break;
      }
    }
    plan.Pause(3000);
    MoveOnto(plan, board, chord);
    plan.Press(kLeft, 30);
    plan.Press(kRight, 30);
    GameRun run(s.edition);
    s.Shoot("chord", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && GameGoesOn(),
            "a chord held down");
  }
  {
    Plan plan = opening.plan;
    const std::vector<Cell> mines = BorderMines(board);
    ClickCell(plan, board, mines[0], kRight, 1500);
    ClickCell(plan, board, BorderSafeCells(board)[0], kRight, 2500);  // a wrong guess
    ClickCell(plan, board, mines[1], kLeft, 400);
    GameRun run(s.edition);
    s.Shoot("lost", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && GameLost(),
            "a lost game");
  }
  Plan plan = opening.plan;
  PlayOn(plan, board);
  plan.Key(kEsc);
  GameRun run(s.edition);
  s.Shoot("leave", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && GameGoesOn(),
          "the leave-game box");
}

// A custom board (not ranked) cleared: no record box, the finished board.
void WonScene(Scene& s) {
  Opening opening;
  if (!FindOpening(s.edition, ToCustomGame(), 0.25, opening)) {
    s.Shoot("won", false, "a game with a usable opening");
    return;
  }
  Plan plan = opening.plan;
  ClearBoard(plan, opening.board, 450);
  GameRun run(s.edition);
  s.Shoot("won", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && GameWon(), "a won game");
}

// A name in the player's language, in characters the game's font has.
const char* WinnerName(const char* edition) {
  const std::string code = edition;
  if (code == "es") return "Lucía Peña";
  if (code == "de") return "Jörg Müller";
  if (code == "fr") return "Hélène Roux";
  if (code == "ca") return "Núria Vidal";
  return "Alex Morgan";
}

// Level D cleared for the first time: the new-record box with the name being
// typed, the table once it is in, and the best-times screen after it.
void RecordScenes(Scene& s) {
  Opening opening;
  if (!FindOpening(s.edition, ToLevelGame('d'), 0.25, opening)) {
    s.Shoot("new_record", false, "a game with a usable opening");
    return;
  }
  Plan won = opening.plan;
  ClearBoard(won, opening.board, 450);
  won.Pause(1800);
  const std::string name = WinnerName(s.edition);
  {
    Plan plan = won;
    plan.Type(name.substr(0, name.find(' ') + 3));
    GameRun run(s.edition);
    s.Shoot("new_record", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && GameWon(),
            "the new-record box");
  }
  won.Type(name);
  won.Key(kEnter, 800);
  {
    GameRun run(s.edition);
    s.Shoot("record_table", run.Play(won, kSettleMs) == RunEnd::kWaitingForInput && GameWon(),
            "the new-record table");
  }
  won.Key(' ', 900);   // closes the table; the play-again question drops it
  won.Key(kEsc, 300);  // no other game: back to the menu
  SkipTitle(won);
  ChooseFromMenu(won, 4);
  won.MoveTo(600, 185);
  GameRun run(s.edition);
  s.Shoot("best_times", run.Play(won, kSettleMs) == RunEnd::kWaitingForInput && LowMode(),
          "the best-times screen");
}

// The key that picks a colour element: the first character of its name.
uint8_t ElementKey(MessageId element) {
  return LowerCase(static_cast<uint8_t>(Text(element)[0]));
}

void EnterColour(Plan& plan, const char* red, const char* green, const char* blue) {
  for (const char* value : {red, green, blue}) {
    plan.Type(value, 180);
    plan.Key(kEnter, 600);
  }
}

// The colour editor with a prompt open, then the two colour questions: the
// one at the exit after a change and, once the scheme is saved, the one at
// the next start.
void ColourScenes(Scene& s) {
  Plan plan = ToMenuChoice(3);
  plan.Pause(600);
  plan.Key(ElementKey(MSG_ELEMENT_8), 700);  // the playing field's background
  EnterColour(plan, "50", "46", "30");
  plan.Key(ElementKey(MSG_ELEMENT_12), 700);  // the mines
  {
    Plan prompt = plan;
    prompt.Type("63", 180);
    prompt.Key(kEnter, 600);
    prompt.Type("2");
    GameRun run(s.edition);
    s.Shoot("colours", run.Play(prompt, kSettleMs) == RunEnd::kWaitingForInput && HighMode(),
            "the colour editor");
  }
  EnterColour(plan, "63", "20", "8");
  plan.Key(kEsc, 300);
  SkipTitle(plan);
  ChooseFromMenu(plan, 5);
  {
    GameRun run(s.edition);
    s.Shoot("save_colours", run.Play(plan, kSettleMs) == RunEnd::kWaitingForInput && LowMode(),
            "the save-colours question");
  }
  plan.Key(Profile().yesLower);
  {
    GameRun run(s.edition);
    if (run.Play(plan, kSettleMs) != RunEnd::kReturned) {
      s.Shoot("restore_colours", false, "reached: the colours were not saved at the exit");
      return;
    }
  }
  GameRun run(s.edition, SavedFiles::kKeep);
  s.Shoot("restore_colours", run.Play(Plan{}, 500) == RunEnd::kWaitingForInput && LowMode(),
          "the restore-colours question");
}

}  // namespace

bool ShootEdition(const std::string& outDir, const char* edition) {
  SelectEditionForTests(edition);  // the plans read the edition's keys
  Scene scene{outDir, edition};
  void (*const scenes[])(Scene&) = {TitleScenes, MenuScene,    LevelScenes, GameScenes,
                                    WonScene,    RecordScenes, ColourScenes};
  for (auto* run : scenes) run(scene);
  ForgetSavedFiles();
  return scene.ok;
}
