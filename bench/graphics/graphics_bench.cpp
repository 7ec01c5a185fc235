// How long the playing screen's heaviest drawing takes: a whole board of
// tiles, a full-screen bar and flood fills.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"

namespace {

constexpr int kColumns = 39;
constexpr int kRows = 27;

struct OpenScreen {
  OpenScreen() {
    graphics::ResetGraphicsState();
    graphics::InitGraph(graphics::kVgaDriver, graphics::kVgaHi, "");
  }
  platform::ScriptedMachine machine;
};

std::vector<uint8_t> TileBlock() {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) graphics::PutPixel(x, y, (x + y) % 16);
  std::vector<uint8_t> block(graphics::ImageSize(0, 0, 15, 15));
  graphics::GetImage(0, 0, 15, 15, block);
  return block;
}

void BM_PutImageWholeBoard(benchmark::State& state) {
  OpenScreen screen;
  const std::vector<uint8_t> tile = TileBlock();
  graphics::SetViewPort(8, 35, 632, 467, 0);
  for (auto _ : state) {
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < kRows; ++row)
        graphics::PutImage(16 * column, 16 * row, tile, graphics::kCopyPut);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kColumns * kRows);
}
BENCHMARK(BM_PutImageWholeBoard)->Unit(benchmark::kMicrosecond);

void BM_BarWholeScreen(benchmark::State& state) {
  OpenScreen screen;
  int colour = 0;
  for (auto _ : state) {
    graphics::SetFillStyle(graphics::kSolidFill, ++colour & 15);
    graphics::Bar(0, 0, 639, 479);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BarWholeScreen)->Unit(benchmark::kMicrosecond);

// The colour editor's kind of fill: a large open region inside a ring, and a
// region cut into many pockets by a comb of border lines.
void BM_FloodFill(benchmark::State& state) {
  OpenScreen screen;
  const bool comb = state.range(0) != 0;
  graphics::SetColor(15);
  graphics::SetFillStyle(graphics::kEmptyFill, 0);
  graphics::Bar3D(20, 20, 620, 460, 0, false);
  if (comb) {
    for (int x = 30; x < 610; x += 4) graphics::Line(x, 21, x, 440);
  }
  int colour = 0;
  for (auto _ : state) {
    colour = colour % 14 + 1;
    graphics::SetFillStyle(graphics::kSolidFill, colour);
    graphics::FloodFill(22, 450, 15);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
