// One frame of the real carving scene, headless (engine, physics, cookie, pool, tweens), with the
// needle sweeping over a cookie of N pieces; against the same frame where the cookie finds the hit
// piece and recounts the pieces by scanning them all.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/GameApp.h"
#include "app/templates/CookieTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/LaunchOptions.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/NeedleTool.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/carving/pool/PoolManager.h"

namespace {
using namespace hc;

// The hit written the straightforward way: look for the piece, then count everything again.
class ScanningCookieModel : public carving::CookieModel {
 protected:
  carving::CookiePart* FindPart(const engine::Transform& t) const override {
    for (carving::CookiePart* part : _partsObject)
      if (&part->GetTransform() == &t) return part;
    return nullptr;
  }
  void CountRemaining(int& inner, int& outer) const override {
    inner = outer = 0;
    for (carving::CookiePart* part : _partsObject)
      if (!part->IsBroken()) ++(part->IsEnterPart() ? inner : outer);
  }
};

carving::CookieBlueprint Honeycomb(int pieces) {
  carving::CookieBlueprint b;
  b.name = "bench";
  b.plateRadius = 2.5f;
  b.pieceRadius = std::sqrt(3.14159265f * 6.25f / (2.598076f * static_cast<float>(pieces)));
  const float dx = std::sqrt(3.0f) * b.pieceRadius, dy = 1.5f * b.pieceRadius;
  const int n = static_cast<int>(2.5f / dy) + 1, m = static_cast<int>(2.5f / dx) + 1;
  for (int row = -n; row <= n; ++row)
    for (int col = -m; col <= m; ++col) {
      const glm::vec2 c(col * dx + ((row & 1) ? dx * 0.5f : 0.0f), row * dy);
      if (glm::length(c) > 2.5f - b.pieceRadius) continue;
      b.pieces.push_back({c, glm::length(c) < 1.0f});  // a round figure in the middle
    }
  return b;
}

template <class Model>
struct CarveScene {
  engine::Engine engine;
  Model* cookie = nullptr;
  carving::PoolManager* pool = nullptr;
  engine::Transform* holder = nullptr;
  carving::NeedleTool* needle = nullptr;
  long long frame = 0;
  long long hits = 0;  // every hit reports progress once

  explicit CarveScene(int pieces) {
    engine::Log::SetEnabled(false);
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine, options);
    app::RegisterContent(engine);
    pool = &engine::GameObject::Create("Pool").AddComponent<carving::PoolManager>();
    pool->poolTypes = {{carving::PoolType::Part, 8, {app::kCrumbsInner, app::kCrumbsOuter}}};
    cookie = &engine::GameObject::Create("Cookie").AddComponent<Model>();
    app::BuildCookiePieces(Honeycomb(pieces), *cookie);
    engine::GameObject& h = engine::GameObject::Create("Holder");
    holder = &h.GetTransform();
    engine::GameObject& tip = engine::GameObject::Create("Tip", holder);
    tip.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& sphere = tip.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(0.06f);
    needle = &tip.AddComponent<carving::NeedleTool>();
    Reset();
    engine.RunFrame(1.0 / 60.0);
    needle->OnTool();
    engine.RunFor(0.6);
  }

  void Reset() {
    for (carving::CookiePart* part : cookie->PartsObject()) part->GetGameObject().SetActive(true);
    cookie->Init({.onEndGameAction = [](bool) {},
                  .onGenerateMoneyAction = [](const glm::vec3&) {},
                  .onDestroyPoolAction = [this](engine::GameObject& o) { pool->DestroyFromPool(o); },
                  .onSpawnPoolFunc =
                      [this](const std::string& t, const glm::vec3& p, const glm::quat& r, int type) {
                        return pool->InstantiateFromPool(t, p, r, static_cast<carving::PoolType>(type));
                      },
                  .onProgressAction = [this](float, float) { ++hits; },
                  .onLoseProgressAction = [](float, float) {},
                  .onGetUpgradeHelperChanceErrorFunc = [] { return 0.0f; }},
                 101.0f, 100.0f);
  }

  // A looping figure-of-eight over the plate at finger speed (about 6 units a second).
  void Frame() {
    const float t = static_cast<float>(frame++) / 60.0f;
    holder->SetPosition({2.2f * std::sin(t * 1.3f), 0.0f, 2.0f * std::sin(t * 2.1f)});
    engine.RunFrame(1.0 / 60.0);
  }
};

template <class Model>
void RunCarve(benchmark::State& state) {
  CarveScene<Model> scene(static_cast<int>(state.range(0)));
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 600 == 0) {  // keep plenty of whole pieces under the needle
      state.PauseTiming();
      scene.Reset();
      state.ResumeTiming();
    }
    scene.Frame();
  }
  state.counters["pieces"] = static_cast<double>(scene.cookie->PartsObject().size());
  // A denser honeycomb puts more pieces under the same needle path, so hits per frame grow.
  state.counters["hits_per_frame"] = static_cast<double>(scene.hits) / static_cast<double>(scene.frame);
}

void BM_CarveFrame(benchmark::State& state) {
  RunCarve<carving::CookieModel>(state);
}
void BM_CarveFrameNaive(benchmark::State& state) {
  RunCarve<ScanningCookieModel>(state);
}
BENCHMARK(BM_CarveFrame)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarveFrameNaive)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
