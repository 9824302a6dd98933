// Frame overhead of the component loop against the cheapest possible equivalents: the same
// components called straight from a list, and a plain loop of virtual calls on objects made in
// another translation unit. The engine adds liveness checks and exception guards per call.
// Compare BM_FrameEmptyUpdates with BM_DirectComponentCalls and BM_PlainVirtualCalls in one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PlainItems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
using namespace hc::engine;

class Empty : public Component {
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameEmptyUpdates(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("c").AddComponent<Empty>();
  engine.RunFrame(1.0 / 60.0);
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameEmptyUpdates)->Arg(10000);

// The objects come from another translation unit and each pointer is hidden from the optimiser,
// so every call stays a real indirect call; with the types in view the compiler devirtualised
// the whole loop and the baseline measured nothing.
void BM_PlainVirtualCalls(benchmark::State& state) {
  const std::vector<std::unique_ptr<hc::bench::Plain>> items =
      hc::bench::MakePlainItems(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const auto& item : items) {
      hc::bench::Plain* p = item.get();
      benchmark::DoNotOptimize(p);
      p->Update();
    }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualCalls)->Arg(10000);

// The same components called straight from a list, without the frame: what the frame's own
// bookkeeping (liveness, start, guards, the other passes) adds on top of touching the components.
void BM_DirectComponentCalls(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("c").AddComponent<Empty>();
  engine.RunFrame(1.0 / 60.0);
  const auto list = engine.AllComponents();
  for (auto _ : state)
    for (Component* c : list) c->Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectComponentCalls)->Arg(10000);

class Waiter : public Component {};

Routine WaitLong() {
  co_await WaitForSeconds{1e9f};
}

void BM_RoutinesWaiting(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  Waiter& host = GameObject::Create("host").AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) host.StartRoutine(WaitLong());
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesWaiting)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
