// One hit on a fresh piece of a cookie of N pieces: the model's constant-time hit against the same
// check written the straightforward way (scan the pieces for the touched one, then recount all).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"

namespace {
using namespace hc;

// The engine is declared first, so it exists before the constructor creates any object and is
// destroyed after the other members. `outer` keeps only the pieces the benchmarks hit.
struct Cookie {
  engine::Engine engine;
  carving::CookieModel* model = nullptr;
  std::vector<carving::CookiePart*> outer;
  explicit Cookie(int pieces) {
    engine::Log::SetEnabled(false);
    engine::GameObject& root = engine::GameObject::Create("Cookie");
    model = &root.AddComponent<carving::CookieModel>();
    for (int i = 0; i < pieces; ++i) {
      auto& part =
          engine::GameObject::Create("Part", &root.GetTransform()).AddComponent<carving::CookiePart>();
      // One piece in five is an inner one: 2,000 pieces give 400 inner and 1,600 outer.
      part._isEnterPart = i % 5 == 0;
      if (!part._isEnterPart) outer.push_back(&part);
    }
    model->Test();
    Reset();
  }
  void Reset() {
    for (auto* part : model->PartsObject()) part->GetGameObject().SetActive(true);
    // The callbacks do nothing and the spawn returns null, so a timed hit carries no pool or
    // effect work. The last two numbers are the pair BM_CookieHitNaive passes as win and loss.
    model->Init({.onEndGameAction = [](bool) {},
                 .onGenerateMoneyAction = [](const glm::vec3&) {},
                 .onSpawnPoolFunc = [](const std::string&, const glm::vec3&, const glm::quat&,
                                       int) { return nullptr; },
                 .onProgressAction = [](float, float) {},
                 .onLoseProgressAction = [](float, float) {},
                 .onGetUpgradeHelperChanceErrorFunc = [] { return 0.0f; }},
                101.0f, 100.0f);
  }
};

// The check as first written: find the piece by scanning, then count what is left by scanning.
bool NaiveHit(const std::vector<carving::CookiePart*>& parts, engine::Transform& touched, float win,
              float loss) {
  for (carving::CookiePart* part : parts)
    if (&part->GetTransform() == &touched) {
      part->Damage();
      break;
    }
  // Whole numbers this small are exact in a float, and the divisions below need no casts. Both
  // kinds of piece must be present, or 0/0 gives NaN and that side's comparison is false.
  float remainInner = 0, remainOuter = 0, inner = 0, outer = 0;
  for (carving::CookiePart* part : parts) {
    (part->IsEnterPart() ? inner : outer) += 1;
    if (!part->IsBroken()) (part->IsEnterPart() ? remainInner : remainOuter) += 1;
  }
  const float kept = remainInner / inner * 100.0f;
  // With 400 of 1,600 outer pieces broken this is (1 - 1200/1600) * 100 = 25.
  const float broken = (1.0f - remainOuter / outer) * 100.0f;
  // With win 101 and loss 100 neither side holds while only outer pieces are hit: `broken` stops
  // at 100 and `kept` stays above 0.
  return kept <= 100.0f - loss || win <= broken;
}

void BM_CookieHit(benchmark::State& state) {
  Cookie cookie(static_cast<int>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) {
    // Each outer piece is hit once per round, 1,600 hits for 2,000 pieces; the refill is kept out
    // of the timing.
    if (next == cookie.outer.size()) {
      state.PauseTiming();
      cookie.Reset();
      next = 0;
      state.ResumeTiming();
    }
    carving::CookiePart* part = cookie.outer[next++];
    cookie.model->GetDamage(part->GetTransform(), glm::vec3(0.0f));
  }
}
BENCHMARK(BM_CookieHit)->Arg(2000)->Arg(10000);

void BM_CookieHitNaive(benchmark::State& state) {
  Cookie cookie(static_cast<int>(state.range(0)));
  size_t next = 0;
  bool ended = false;
  for (auto _ : state) {
    if (next == cookie.outer.size()) {
      state.PauseTiming();
      cookie.Reset();
      next = 0;
      state.ResumeTiming();
    }
    carving::CookiePart* part = cookie.outer[next++];
    // Folding each result into `ended`, which is consumed after the loop, keeps the recount from
    // being optimized away.
    ended ^= NaiveHit(cookie.model->PartsObject(), part->GetTransform(), 101.0f, 100.0f);
  }
  benchmark::DoNotOptimize(ended);
}
BENCHMARK(BM_CookieHitNaive)->Arg(2000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
