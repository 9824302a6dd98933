// One frame of a race, headless (engine, physics, both cookies, pool, the battle's level
// controller): the player's needle sweeping their cookie of N pieces while the opponent carves its
// own; against the frame of the carving scene alone, the same needle on the same cookie.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/templates/CookieTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/LaunchOptions.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/NeedleTool.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/carving/pool/PoolManager.h"
#include "game/core/GameManager.h"
#include "game/modes/battle/LevelController.h"
#include "game/modes/battle/NeedleToolBot.h"

namespace {
using namespace hc;

constexpr const char* kCookie = "bench/race_cookie";
constexpr glm::vec3 kBotOrigin{60.0f, 0.0f, 0.0f};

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

// The engine, the pool, the player's needle on its holder, and the cookie template.
struct Scene {
  engine::Engine engine;
  carving::PoolManager* pool = nullptr;
  engine::Transform* holder = nullptr;
  long long frame = 0;

  explicit Scene(int pieces) {
    engine::Log::SetEnabled(false);
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine, options);
    app::RegisterContent(engine);
    auto blueprint = std::make_shared<carving::CookieBlueprint>(Honeycomb(pieces));
    engine::Templates::Register(kCookie, [blueprint](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create("Cookie", parent);
      app::BuildCookiePieces(*blueprint, root.AddComponent<carving::CookieModel>());
      return root;
    });
    pool = &engine::GameObject::Create("Pool").AddComponent<carving::PoolManager>();
    pool->poolTypes = {{carving::PoolType::Part, 8, {app::kCrumbsInner, app::kCrumbsOuter}}};
    engine::GameObject& h = engine::GameObject::Create("Holder");
    holder = &h.GetTransform();
    engine::GameObject& tip = engine::GameObject::Create("Tip", holder);
    tip.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& sphere = tip.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(0.06f);
    tip.AddComponent<carving::NeedleTool>();
  }
  carving::CookieModel::SpawnPoolFunc Spawn() {
    return [this](const std::string& t, const glm::vec3& p, const glm::quat& r, int type) {
      return pool->InstantiateFromPool(t, p, r, static_cast<carving::PoolType>(type));
    };
  }
  std::function<void(engine::GameObject&)> Despawn() {
    return [this](engine::GameObject& o) { pool->DestroyFromPool(o); };
  }
  void LowerNeedle() {
    engine.RunFrame(1.0 / 60.0);
    holder->GetChild(0)->GetGameObject().GetComponent<carving::NeedleTool>()->OnTool();
    engine.RunFor(0.6);
  }
  // A looping figure-of-eight over the plate at finger speed (about 6 units a second).
  void Frame() {
    const float t = static_cast<float>(frame++) / 60.0f;
    holder->SetPosition({2.2f * std::sin(t * 1.3f), 0.0f, 2.0f * std::sin(t * 2.1f)});
    engine.RunFrame(1.0 / 60.0);
  }
};

// The carving scene's frame: the needle over one cookie that never ends.
struct CarveOnly : Scene {
  carving::CookieModel* cookie = nullptr;
  explicit CarveOnly(int pieces) : Scene(pieces) {
    cookie = engine::Templates::Instantiate(kCookie)->GetComponent<carving::CookieModel>();
    Reset();
    LowerNeedle();
  }
  void Reset() {
    for (carving::CookiePart* part : cookie->PartsObject()) part->GetGameObject().SetActive(true);
    cookie->Init({.onEndGameAction = [](bool) {},
                  .onDestroyPoolAction = Despawn(),
                  .onSpawnPoolFunc = Spawn(),
                  .onGetUpgradeHelperChanceErrorFunc = [] { return 0.0f; }},
                 101.0f, 100.0f);
  }
};

// The race's frame: the same needle over the player's cookie, and the opponent carving its own
// with its needle, as the battle scene wires them.
struct Race : Scene {
  modes::battle::LevelController* level = nullptr;
  modes::battle::LevelConfig levels;
  modes::battle::BattleConfig battle;

  explicit Race(int pieces) : Scene(pieces) {
    core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
    engine::GameObject& world = engine::GameObject::Create("World");
    engine::GameObject& botWorld = engine::GameObject::Create("BotWorld");
    botWorld.GetTransform().SetPosition(kBotOrigin);
    engine::GameObject& carrier = engine::GameObject::Create("BotTools");
    carrier.GetTransform().SetPosition(kBotOrigin + glm::vec3(1.2f, 0.0f, -2.6f));
    engine::GameObject& tip = engine::GameObject::Create("Tip", &carrier.GetTransform());
    tip.GetTransform().SetLocalPosition({0.0f, modes::battle::NeedleToolBot::kUpHeight, 0.0f});
    tip.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& sphere = tip.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(0.03f);
    auto& needle = tip.AddComponent<modes::battle::NeedleToolBot>();
    level = &engine::GameObject::Create("Level").AddComponent<modes::battle::LevelController>();
    level->_worldTransform = &world.GetTransform();
    level->_worldBotTransform = &botWorld.GetTransform();
    level->_botToolsTransform.Reset(&carrier.GetTransform());
    level->_botNeedleTool.Reset(&needle);
    level->_layerMask = engine::Physics::LayerBit(level->_botFigureLayer);
    // Neither cookie ends the race, so every frame has both carving; the opponent goes at the
    // hardest tier's pace (half a minute over its plate) and never fails on purpose.
    levels._levelsData = {{kCookie, 101.0f, 100.0f}};
    modes::battle::BattleBotData tier;
    tier._timeLevelBot = {30.0f, 30.0f};
    tier._chanceFailBot = {0.0f, 0.0f};
    battle._battleBotDataset = {tier};
    Reset();
    LowerNeedle();
  }
  void Reset() {
    for (carving::CookieModel* cookie : {level->CurrentCookieModel(), level->BotCookieModel()})
      if (cookie) engine::GameObject::Destroy(&cookie->GetGameObject());
    level->Init(levels, battle, {.onDestroyPoolAction = Despawn(), .onSpawnPoolFunc = Spawn()});
    level->StartBot();
  }
};

template <class S>
void Run(benchmark::State& state) {
  S scene(static_cast<int>(state.range(0)));
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 600 == 0) {  // keep plenty of whole pieces under both needles
      state.PauseTiming();
      scene.Reset();
      // The old cookies leave the physics' world at its next fixed step: let that happen here.
      for (int i = 0; i < 3; ++i) scene.engine.RunFrame(1.0 / 60.0);
      state.ResumeTiming();
    }
    scene.Frame();
  }
}

void BM_CarveFrame(benchmark::State& state) {
  Run<CarveOnly>(state);
}
void BM_BattleFrame(benchmark::State& state) {
  Run<Race>(state);
}
BENCHMARK(BM_CarveFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
