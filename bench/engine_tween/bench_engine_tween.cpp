// Cost of the tween pass against the cheapest equivalent: a plain loop easing floats held in an
// array. Both advance 10,000 one-second out-quad float animations by one frame per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace {
using namespace hc::engine;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no animation ends during a run, so every iteration does the same work.
constexpr float kDuration = 1.0e6f;

void BM_Tweens(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  TweenManager& manager = engine.AddSystem<TweenManager>();
  std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
  for (float& v : values)
    Tweens::Float(
        nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, kDuration);
  manager.Advance(kFrame, kFrame);
  for (auto _ : state) {
    manager.Advance(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tweens)->Arg(1000)->Arg(10000);

struct PlainAnim {
  float* value;
  float from, to, elapsed, duration;
};

void BM_PlainLerp(benchmark::State& state) {
  std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
  std::vector<PlainAnim> anims;
  for (float& v : values) anims.push_back({&v, 0.0f, 1.0f, 0.0f, kDuration});
  for (auto _ : state) {
    for (PlainAnim& a : anims) {
      a.elapsed += kFrame;
      const float t = a.elapsed >= a.duration ? 1.0f : a.elapsed / a.duration;
      *a.value = a.from + (a.to - a.from) * (t * (2.0f - t));
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLerp)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
