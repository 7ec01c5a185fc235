// The frames the page must show, made on the scripted machine: each scene's
// input is played here and its last frame scaled to a 640 x 480 canvas by
// the page's own scaler, then written with the input as scenes.json, which
// the browser tests play again by real events and compare pixel for pixel.
//
//   reference_frames <output directory> <image directory>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "game_run.h"
#include "host/player/picture_scaler.h"
#include "host/player/window_geometry.h"
#include "lang/edition_profile.h"
#include "lang/edition_select.h"
#include "pc/machine.h"
#include "screen/image_files.h"
#include "screen/playing_field.h"
#include "store/record_bytes.h"
#include "store/saved_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCanvasWidth = 640, kCanvasHeight = 480;
constexpr uint8_t kEnter = 13, kEsc = 27;

// One scene's input, kept both as the machine's plan and as the steps the
// browser test replays.
struct Scene {
  std::string name;
  std::string edition;
  Plan plan;
  std::string steps;            // JSON array items
  bool givenBestTimes = false;  // starts with the best-times file below
  bool leaves = false;          // ends the program from the menu

  void Step(const std::string& json) { steps += (steps.empty() ? "" : ", ") + json; }
  void Key(uint8_t code, double then) {
    plan.Key(code, then);
    Step("{\"key\": " + std::to_string(code) + ", \"then\": " + std::to_string(then) + "}");
  }
  void Type(const char* text, double gap) {
    plan.Type(text, gap);
    Step(std::string("{\"type\": \"") + text + "\", \"gap\": " + std::to_string(gap) + "}");
  }
  void Click(int x, int y, platform::MouseButton button, double then) {
    plan.Click(x, y, button, then);
    Step("{\"click\": [" + std::to_string(x) + ", " + std::to_string(y) + ", " +
         std::to_string(static_cast<int>(button)) + "], \"then\": " + std::to_string(then) + "}");
  }
  void Choose(int menuChoice) {
    const uint8_t hotkey = Profile().menuHotkeys[menuChoice - 1];
    Key(static_cast<uint8_t>(hotkey >= 'A' && hotkey <= 'Z' ? hotkey + 32 : hotkey), 500);
  }
};

// Any key that is no menu hotkey in any edition: it only skips the title.
Scene FromMenu(const char* name, const char* edition) {
  Scene s{name, edition, {}, {}};
  SelectEditionForTests(edition);
  s.Key('q', 1000);
  return s;
}

std::vector<Scene> Scenes() {
  std::vector<Scene> scenes;
  for (const char* edition : {"en", "es", "de", "fr", "ca"})
    scenes.push_back(FromMenu("menu", edition));
  Scene levels = FromMenu("levels", "en");
  levels.Choose(2);
  scenes.push_back(levels);
  Scene refused = levels;
  refused.name = "custom_refused";
  refused.Key('p', 500);
  refused.Type("5", 160);
  refused.Key(kEnter, 500);
  scenes.push_back(refused);
  Scene field = refused;
  field.name = "custom_field";
  field.Type("20", 160);
  field.Key(kEnter, 500);
  field.Type("14", 160);
  field.Key(kEnter, 500);
  field.Type("40", 160);
  field.Key(kEnter, 1000);
  field.Key('q', 1000);
  field.Choose(1);
  scenes.push_back(field);
  Scene leave = field;
  leave.name = "leave_box";
  leave.Key(kEsc, 800);
  scenes.push_back(leave);
  Scene colours = FromMenu("colours", "en");
  colours.Choose(3);
  scenes.push_back(colours);
  Scene times = FromMenu("best_times", "en");
  times.Choose(4);
  scenes.push_back(times);
  Scene chosen = FromMenu("level_chosen", "en");
  chosen.Choose(2);
  chosen.Key('c', 1000);
  chosen.Key('q', 1000);
  chosen.Choose(5);
  chosen.leaves = true;
  scenes.push_back(chosen);
  Scene kept = FromMenu("best_times_kept", "en");
  kept.givenBestTimes = true;
  kept.Choose(4);
  scenes.push_back(kept);
  return scenes;
}

// The frame as the page draws it on a 640 x 480 canvas: red, green, blue,
// alpha bytes.
std::vector<uint8_t> CanvasPixels(const platform::ComposedFrame& frame) {
  std::vector<uint32_t> pixels(kCanvasWidth * kCanvasHeight);
  platform::Surface32 target{pixels.data(), kCanvasWidth, kCanvasHeight, kCanvasWidth};
  platform::PixelLayout layout;
  layout.redShift = 0;
  layout.greenShift = 8;
  layout.blueShift = 16;
  layout.fixedBits = 0xFF000000u;
  platform::PictureScaler scaler;
  scaler.Draw(frame.rgb, frame.width, frame.height, target,
              platform::PictureRectIn(kCanvasWidth, kCanvasHeight), layout);
  std::vector<uint8_t> bytes(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(pixels[i] >> (8 * b));
  }
  return bytes;
}

// A best-times file as the desktop writes it: level A held by a name with
// letters beyond ASCII, in 42 seconds.
std::vector<uint8_t> GivenBestTimes() {
  RecordTable table;
  DefaultRecordTable(table);
  const uint8_t name[] = {'J', 0x94, 'r', 'g', ' ', 0xA5, 0xA3, 0xA4, 'e', 'z'};
  table.entries[0].time = 42;
  table.entries[0].name[0] = sizeof name;
  std::copy(std::begin(name), std::end(name), table.entries[0].name + 1);
  ComplementName(table.entries[0].name);
  uint8_t bytes[kBestTimesBytes];
  PackBestTimes(table, bytes);
  return std::vector<uint8_t>(std::begin(bytes), std::end(bytes));
}

// Records near the edges of what the game takes, each with the game's own
// verdict, for the page's checks of uploaded files to agree with: one JSON
// item per record, {"kind", "bytes", "usable"} and for best times "damaged",
// the level of the entry made to not fit (-1 for none).
std::string RecordCases() {
  std::string json;
  auto add = [&json](const char* kind, const uint8_t* bytes, int size, bool usable, int damaged) {
    json += std::string(json.empty() ? "" : ",\n") + "  {\"kind\": \"" + kind + "\", \"bytes\": [";
    for (int i = 0; i < size; ++i) json += (i ? "," : "") + std::to_string(bytes[i]);
    json += std::string("], \"usable\": ") + (usable ? "true" : "false") +
            ", \"damaged\": " + std::to_string(damaged) + "}";
  };
  auto settings = [&add](BoardSettings s) {
    uint8_t bytes[kSettingsBytes];
    PackSettings(s, bytes);
    BoardSettings read{};
    add("NIVELL", bytes, kSettingsBytes, UnpackSettings(bytes, read), -1);
  };
  for (uint8_t level = 1; level <= 10; ++level) {
    const LevelRow& row = LevelTable[level - 1];
    settings({row.width, row.height, level, row.mines, 1});
    settings({row.width, row.height, level, static_cast<uint16_t>(row.mines + 1), 1});
    settings({row.width, row.height, level, row.mines, 0});
  }
  for (BoardSettings s : {BoardSettings{39, 27, 0, 39 * 27 - 2, 0},
                          BoardSettings{39, 27, 0, 39 * 27 - 1, 0}, BoardSettings{10, 10, 0, 10, 0},
                          BoardSettings{10, 10, 0, 9, 0}, BoardSettings{9, 10, 0, 10, 0},
                          BoardSettings{40, 10, 0, 10, 0}, BoardSettings{10, 28, 0, 10, 0},
                          BoardSettings{10, 10, 0, 10, 1}, BoardSettings{10, 10, 11, 10, 1}})
    settings(s);
  for (int at : {-1, 0, 47}) {
    uint8_t bytes[kColourSchemeBytes];
    std::fill(std::begin(bytes), std::end(bytes), uint8_t{63});
    if (at >= 0) bytes[at] = 64;
    ColourEntry table[16];
    add("COLORS", bytes, kColourSchemeBytes, UnpackColourScheme(bytes, table), -1);
  }
  const std::vector<uint8_t> given = GivenBestTimes();
  // -1: as given; then a time past 9999 in level A, a name too long in J.
  for (int damaged : {-1, 0, 9}) {
    uint8_t bytes[kBestTimesBytes];
    std::copy(given.begin(), given.end(), bytes);
    if (damaged == 0) {
      bytes[0] = 10000 & 0xFF;
      bytes[1] = 10000 >> 8;
    }
    if (damaged == 9) bytes[9 * kBestTimeEntryBytes + 2] = kNameCapacity + 1;
    RecordTable table;
    add("ALTES", bytes, kBestTimesBytes, UnpackBestTimes(bytes, table), damaged);
  }
  return "[\n" + json + "\n]\n";
}

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// The fourteen cell pictures as the playing field shows them (16 x 16 RGB
// each, in tile order from the first number), drawn over the top row of the
// field now on the screen, so a test can read a board off the canvas.
bool WriteCellPictures(const fs::path& path) {
  constexpr int kCell = 16, kTiles = 14;
  SetBoardViewport();
  for (int k = 0; k < kTiles; ++k)
    graphics::PutImage(kCell * k, 0, TileImages[TileNumber1 + k], graphics::kCopyPut);
  const platform::ComposedFrame frame = platform::ComposeFrame();
  std::vector<uint8_t> bytes;
  for (int k = 0; k < kTiles; ++k) {
    for (int y = 0; y < kCell; ++y) {
      const uint8_t* row = frame.rgb + ((FieldTop + y) * frame.width + FieldLeft + kCell * k) * 3;
      bytes.insert(bytes.end(), row, row + kCell * 3);
    }
  }
  return WriteBytes(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: reference_frames <output directory> <image directory>\n");
    return 2;
  }
  const fs::path out = fs::absolute(argv[1]);
  const fs::path images = fs::absolute(argv[2]);
  fs::create_directories(out);
  // The program plays in a folder of its own with copies of the pictures.
  const fs::path playing = out / "playing";
  fs::remove_all(playing);
  fs::create_directories(playing);
  for (const char* name : {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"}) {
    fs::copy_file(images / name, playing / name);
  }
  if (chdir(playing.c_str()) != 0) return 1;

  const std::vector<uint8_t> bestTimes = GivenBestTimes();
  bool ok = WriteBytes(out / "given.ALTES", bestTimes);
  std::string manifest = "[\n";
  for (const Scene& s : Scenes()) {
    ForgetSavedFiles();
    if (s.givenBestTimes) ok = WriteBytes(playing / "ALTES", bestTimes) && ok;
    GameRun run(s.edition.c_str(), SavedFiles::kKeep);
    const RunEnd end = run.Play(s.plan, 1500);
    if (end != (s.leaves ? RunEnd::kReturned : RunEnd::kWaitingForInput)) {
      std::fprintf(stderr, "%s/%s: the program did not end as planned\n", s.edition.c_str(),
                   s.name.c_str());
      ok = false;
      continue;
    }
    const std::string prefix = s.edition + "_" + s.name;
    std::string file, settings;
    platform::ComposedFrame frame;
    if (!s.leaves) {
      frame = platform::ComposeFrame();
      file = prefix + ".rgba";
      ok = WriteBytes(out / file, CanvasPixels(frame)) && ok;
      if (s.name == "custom_field") ok = WriteCellPictures(out / "cells.rgb") && ok;
    }
    if (fs::exists(playing / "NIVELL")) {
      settings = prefix + ".NIVELL";
      fs::copy_file(playing / "NIVELL", out / settings, fs::copy_options::overwrite_existing);
    }
    manifest +=
        std::string(manifest.size() > 2 ? ",\n" : "") + "  {\"name\": \"" + s.name +
        "\", \"edition\": \"" + s.edition + "\", \"frame\": \"" + file + "\", \"settings\": \"" +
        settings + "\", \"givenBestTimes\": " + (s.givenBestTimes ? "true" : "false") +
        ", \"modeHeight\": " + std::to_string(frame.height) + ", \"steps\": [" + s.steps + "]}";
  }
  manifest += "\n]\n";
  const std::string cases = RecordCases();
  ok =
      WriteBytes(out / "record_cases.json", std::vector<uint8_t>(cases.begin(), cases.end())) && ok;
  ok =
      WriteBytes(out / "scenes.json", std::vector<uint8_t>(manifest.begin(), manifest.end())) && ok;
  return ok ? 0 : 1;
}
