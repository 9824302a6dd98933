// Cost of the tween pass against the cheapest equivalent: a plain loop easing floats held in an
// array. Both advance 10,000 one-second out-quad float animations by one frame per iteration.
#include <benchmark/benchmark.h>

#include <functional>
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

// The plain loop again, writing through a setter: a std::function as tweens hold it, then a bare
// function pointer with a context pointer. The gap between the two is what swapping the tween's
// common float setter for a pointer could save per animation and frame; comparing that gap with
// BM_Tweens tells whether the swap would halve the tween pass.
struct FunctionAnim {
  std::function<void(float)> set;
  float from, to, elapsed, duration;
};
struct PointerAnim {
  void (*set)(void*, float);
  void* context;
  float from, to, elapsed, duration;
};

void WriteFloat(void* target, float v) {
  *static_cast<float*>(target) = v;
}

template <class Anim, class Apply>
void EaseAll(std::vector<Anim>& anims, Apply apply) {
  for (Anim& a : anims) {
    a.elapsed += kFrame;
    const float t = a.elapsed >= a.duration ? 1.0f : a.elapsed / a.duration;
    apply(a, a.from + (a.to - a.from) * (t * (2.0f - t)));
  }
}

void BM_PlainLerpStdFunction(benchmark::State& state) {
  std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
  std::vector<FunctionAnim> anims;
  for (float& v : values) anims.push_back({[&v](float x) { v = x; }, 0.0f, 1.0f, 0.0f, kDuration});
  for (auto _ : state) {
    EaseAll(anims, [](FunctionAnim& a, float v) { a.set(v); });
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLerpStdFunction)->Arg(10000);

void BM_PlainLerpFunctionPointer(benchmark::State& state) {
  std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
  std::vector<PointerAnim> anims;
  for (float& v : values) anims.push_back({&WriteFloat, &v, 0.0f, 1.0f, 0.0f, kDuration});
  for (PointerAnim& a : anims) benchmark::DoNotOptimize(a.set);  // keeps the call indirect
  for (auto _ : state) {
    EaseAll(anims, [](PointerAnim& a, float v) {
      auto set = a.set;
      benchmark::DoNotOptimize(set);
      set(a.context, v);
    });
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLerpFunctionPointer)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
