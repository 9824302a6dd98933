// A saved design's icon after the camera read it back: flip, PNG, Base64, and the decode the
// creator's grid does for each saved design. Compare with BM_ProfileSaveLoad: saving a design
// must not feel slower because of its icon.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/modes/creator/CookieIconCodec.h"

namespace {

using hc::modes::creator::CookieIconCodec;

// A cookie-like icon: a round honey disc with a darker figure on a transparent ground.
std::vector<std::uint8_t> IconPixels(int side) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(side) * side * 4, 0);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int dx = x - side / 2, dy = y - side / 2;
      if (dx * dx + dy * dy > side * side / 5) continue;
      std::uint8_t* p = &px[static_cast<std::size_t>(y * side + x) * 4];
      const bool figure = dx * dx + dy * dy < side * side / 20;
      p[0] = figure ? 170 : 236, p[1] = figure ? 110 : 182, p[2] = figure ? 50 : 96, p[3] = 255;
    }
  return px;
}

void BM_CreatorIconEncode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto pixels = IconPixels(side);
  for (auto _ : state) benchmark::DoNotOptimize(CookieIconCodec::Encode(side, side, pixels));
}
BENCHMARK(BM_CreatorIconEncode)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_CreatorIconDecode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto text = CookieIconCodec::Encode(side, side, IconPixels(side)).value_or("");
  for (auto _ : state) benchmark::DoNotOptimize(CookieIconCodec::DecodePixels(text));
}
BENCHMARK(BM_CreatorIconDecode)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
