// How long text drawing takes: a menu line, one echoed character of line
// entry, and one frame of the title's slide (a bold letter drawn twice in
// XOR).
#include <benchmark/benchmark.h>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"

namespace {

struct OpenScreen {
  explicit OpenScreen(int mode) {
    graphics::ResetGraphicsState();
    graphics::InitGraph(graphics::kVgaDriver, mode, "");
  }
  platform::ScriptedMachine machine;
};

void BM_MenuLine(benchmark::State& state) {
  OpenScreen screen(graphics::kVgaLo);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  for (auto _ : state) graphics::OutTextXY(100, 113, "D: Die Niveauschwierigkeit entscheiden");
}
BENCHMARK(BM_MenuLine);

void BM_LineEntryCharacter(benchmark::State& state) {
  OpenScreen screen(graphics::kVgaHi);
  graphics::SetTextStyle(graphics::kSmallFont, graphics::kHorizDir, 7);
  for (auto _ : state) {
    graphics::MoveTo(130, 330);
    graphics::OutText("W");
  }
}
BENCHMARK(BM_LineEntryCharacter);

void BM_TitleSlideFrame(benchmark::State& state) {
  OpenScreen screen(graphics::kVgaLo);
  graphics::SetTextStyle(graphics::kBoldFont, graphics::kHorizDir, graphics::kUserCharSize);
  graphics::SetUserCharSize(5, 2, 3, 2);
  graphics::SetWriteMode(graphics::kXorPut);
  for (auto _ : state) {
    graphics::OutTextXY(300, 35, "K");
    graphics::OutTextXY(300, 35, "K");
  }
}
BENCHMARK(BM_TitleSlideFrame);

}  // namespace

BENCHMARK_MAIN();
