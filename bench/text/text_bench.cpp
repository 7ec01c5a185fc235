// How long text drawing takes: a menu line, one echoed character of line
// entry, and one frame of the title's slide (a bold letter drawn twice in
// XOR).
#include <benchmark/benchmark.h>

#include "platform/graphics/graphics.h"
#include "platform/scripted/scripted_backend.h"

namespace {

struct OpenScreen {
  explicit OpenScreen(int mode) {
    ResetGraphicsState();
    InitGraph(kVgaDriver, mode, "");
  }
  platform::ScriptedMachine machine;
};

void BM_MenuLine(benchmark::State& state) {
  OpenScreen screen(kVgaLo);
  SetTextStyle(kSmallFont, kHorizDir, 7);
  for (auto _ : state) OutTextXY(100, 113, "D: Die Niveauschwierigkeit entscheiden");
}
BENCHMARK(BM_MenuLine);

void BM_LineEntryCharacter(benchmark::State& state) {
  OpenScreen screen(kVgaHi);
  SetTextStyle(kSmallFont, kHorizDir, 7);
  for (auto _ : state) {
    MoveTo(130, 330);
    OutText("W");
  }
}
BENCHMARK(BM_LineEntryCharacter);

void BM_TitleSlideFrame(benchmark::State& state) {
  OpenScreen screen(kVgaLo);
  SetTextStyle(kBoldFont, kHorizDir, kUserCharSize);
  SetUserCharSize(5, 2, 3, 2);
  SetWriteMode(kXorPut);
  for (auto _ : state) {
    OutTextXY(300, 35, "K");
    OutTextXY(300, 35, "K");
  }
}
BENCHMARK(BM_TitleSlideFrame);

}  // namespace

BENCHMARK_MAIN();
