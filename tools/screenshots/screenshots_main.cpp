// Pictures of the game's main screens in every edition, played for real on
// the scripted machine:
//
//   screenshots <output directory> [image directory] [edition ...]
//
// The image directory holds NORMAL.DSS, TITOL.DSS and BANDERA.DSS (by default
// the build directory). The program plays in a temporary directory holding
// copies of them, so the saved files it makes on the way land nowhere else.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "scenes.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEditions[] = {"en", "es", "de", "fr", "ca"};
constexpr const char* kImageFiles[] = {"NORMAL.DSS", "TITOL.DSS", "BANDERA.DSS"};

bool KnownEdition(const std::string& code) {
  for (const char* e : kEditions) {
    if (code == e) return true;
  }
  return false;
}

// A fresh directory under the system's temporary one, with the image files.
bool MakePlayingDirectory(const fs::path& imageDir, fs::path& made) {
  std::string pattern = (fs::temp_directory_path() / "screenshots-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return false;
  made = pattern;
  std::error_code error;
  for (const char* name : kImageFiles) {
    if (!fs::copy_file(imageDir / name, made / name, error)) {
      std::fprintf(stderr, "screenshots: cannot copy %s: %s\n", (imageDir / name).c_str(),
                   error.message().c_str());
      return false;
    }
  }
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: screenshots <output directory> [image directory] [edition ...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::error_code error;
  const fs::path outDir = fs::absolute(argv[1]);
  const fs::path imageDir = fs::absolute(argc > 2 ? argv[2] : GAME_IMAGE_DIR);
  std::vector<std::string> editions;
  for (int i = 3; i < argc; ++i) {
    if (!KnownEdition(argv[i])) return Usage();
    editions.push_back(argv[i]);
  }
  if (editions.empty()) editions.assign(std::begin(kEditions), std::end(kEditions));

  fs::create_directories(outDir, error);
  if (!fs::is_directory(outDir)) {
    std::fprintf(stderr, "screenshots: cannot make %s\n", outDir.c_str());
    return 1;
  }
  fs::path playing;
  const bool ready = MakePlayingDirectory(imageDir, playing);
  const fs::path started = fs::current_path();
  bool ok = ready;
  if (ready) {
    fs::current_path(playing);
    for (const std::string& edition : editions) ok = ShootEdition(outDir, edition.c_str()) && ok;
    fs::current_path(started);
  }
  if (!playing.empty()) fs::remove_all(playing, error);
  return ok ? 0 : 1;
}
