/*
 * Sets up a battle in two stages, so that a test can change its data in between. The constructor
 * adds the engine systems, registers the cookie template, places the scene objects and fills in
 * the level and tier data; Init then hands that data to the controller and connects the callbacks
 * and progress spies. After that a test moves time on, breaks the player's pieces directly, and
 * reads the outcome from the end results, the two counters and the spies. Other tiers, paces or
 * failure chances must be set before Init.
 */
#pragma once
// A race on a small cookie, with real physics: both cookies from one template, the opponent's
// needle on its carrier, and the battle's level controller wired as the battle scene wires it.
// Pieces break as a needle would break them, so the tests drive the player's side by hand and
// watch the opponent carve its own.
#include <cmath>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Vibration.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/base/IProgressListener.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/core/GameManager.h"
#include "game/modes/battle/LevelController.h"
#include "game/modes/battle/NeedleToolBot.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::battle::testing {

// The template is registered under this key and the level data names it, so both must use the same
// constant.
constexpr const char* kRaceCookie = "test/race_cookie";
constexpr int kFigureLayer = 9;
constexpr glm::vec3 kBotOrigin{20.0f, 0.0f, 0.0f};

// Keeps the reported values in order, so a test can check the latest one or that none came.
struct ProgressSpy : base::IProgressListener {
  void OnProgressChange(float value) override { values.push_back(value); }
  std::vector<float> values;
};

// A honeycomb disc of radius `radius` with a round figure of radius `figure` in the middle,
// pieces as the baker makes them (0.06 apart from the centre to a corner).
inline engine::GameObject& BuildRaceCookie(engine::Transform* parent, float radius, float figure) {
  engine::GameObject& root = engine::GameObject::Create("RaceCookie", parent);
  auto& model = root.AddComponent<carving::CookieModel>();
  // Row and column spacing of pointy-topped hexagons with corner radius r: dx is about 0.104 and
  // dy is 0.09.
  const float r = 0.06f, dx = std::sqrt(3.0f) * r, dy = 1.5f * r;
  // The extra one covers the fraction the cast cuts off: radius 0.8 gives 9 rows and 8 columns to
  // each side, and the length check below trims the corners.
  const int rows = static_cast<int>(radius / dy) + 1, cols = static_cast<int>(radius / dx) + 1;
  for (int row = -rows; row <= rows; ++row)
    for (int col = -cols; col <= cols; ++col) {
      // Odd rows shift by half a column to interlock; row & 1 is 1 for negative odd rows too.
      const glm::vec2 c(col * dx + ((row & 1) ? dx * 0.5f : 0.0f), row * dy);
      if (glm::length(c) > radius) continue;
      // A centre exactly at the figure's radius counts as plate, since the comparison is strict.
      const bool inner = glm::length(c) < figure;
      engine::GameObject& piece = engine::GameObject::Create(inner ? "In" : "Out", &root.GetTransform());
      piece.GetTransform().SetLocalPosition({c.x, 0.0f, c.y});
      auto& trigger = piece.AddComponent<engine::SphereCollider>();
      trigger.SetTrigger(true);
      // 0.054 is just over half the 0.104 between neighbours, so their triggers overlap slightly
      // instead of leaving a gap.
      trigger.SetRadius(r * 0.9f);
      piece.AddComponent<carving::CookiePart>()._isEnterPart = inner;
    }
  // Comes last, when all pieces hang under the root with their flags set.
  model.Test();
  return root;
}

class RaceTest : public hc::testing::EngineTest {
 protected:
  explicit RaceTest(float radius = 0.8f, float figure = 0.3f) {
    engine().AddSystem<engine::SoundSystem>(std::make_unique<engine::NullSoundBackend>());
    engine().AddSystem<engine::Vibration>();
    engine().AddSystem<engine::PhysicsSystem>();
    // The sizes are captured by value because the template is built after the constructor's
    // parameters are gone.
    engine::Templates::Register(kRaceCookie,
                                [radius, figure](engine::Transform* parent) -> engine::GameObject& {
                                  return BuildRaceCookie(parent, radius, figure);
                                });
    // Wins choose the tier, so those recorded by an earlier test must not carry over.
    profile::DataManager::Instance().Clear();
    core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);

    world = &engine::GameObject::Create("World").GetTransform();
    botWorld = &engine::GameObject::Create("BotWorld").GetTransform();
    botWorld->SetPosition(kBotOrigin);
    carrier = &engine::GameObject::Create("BotTools").GetTransform();
    // About 2.1 from the opponent's origin, well outside the default 0.8 disc, so the needle
    // starts clear of it.
    carrier->SetPosition(kBotOrigin + glm::vec3(1.5f, 0.0f, -1.5f));
    engine::GameObject& tip = engine::GameObject::Create("Tip", carrier);
    tip.GetTransform().SetLocalPosition({0.0f, NeedleToolBot::kUpHeight, 0.0f});
    auto& body = tip.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: the needle goes where its transform is put, not where forces
    // push it.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    auto& trigger = tip.AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.03f);
    needle = &tip.AddComponent<NeedleToolBot>();

    level = &engine::GameObject::Create("Level").AddComponent<LevelController>();
    level->_worldTransform = world;
    level->_worldBotTransform = botWorld;
    level->_botToolsTransform.Reset(carrier);
    level->_botNeedleTool.Reset(needle);
    level->_botFigureLayer = kFigureLayer;
    // Built from the same constant as the figure layer above; if the two differed, the path check
    // would miss the figure.
    level->_layerMask = engine::Physics::LayerBit(kFigureLayer);

    levels._levelsData = {{kRaceCookie, 90.0f, 5.0f}};
    BattleBotData tier;
    // Equal ends leave nothing to chance: the drawn pace is exactly 6 s.
    tier._timeLevelBot = {6.0f, 6.0f};
    // A zero chance means no planned failure; tests that want one set both ends to 1.
    tier._chanceFailBot = {0.0f, 0.0f};
    tier._rewardWin = {20, 30};
    battle._battleBotDataset = {tier};
  }

  void Init() {
    level->Init(levels, battle,
                {.onEndGameAction = [this](bool win) { ends.push_back(win); },
                 .onSpawnPoolFunc = [](const std::string&, const glm::vec3&, const glm::quat&,
                                       int) { return static_cast<engine::GameObject*>(nullptr); }});
    // The spies below are added after the level's Init, so they miss its first report and start
    // empty.
    level->InitActions([this] { ++activations; }, [this] { ++disables; });
    level->OnChangeProgressListener(&player, true);
    level->OnChangeTimeLevelListener(&bot, true);
    Frames(1);
  }
  // Runs until `done` or the simulated seconds run out.
  template <class F>
  bool RunUntil(F done, double seconds) {
    // The condition is checked after each frame, so a test may count frames inside it; a limit of
    // zero runs nothing and returns false.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  static void Break(carving::CookiePart& part) {
    // The piece is hit at its own centre with itself as the source, so no needle or physics step
    // is needed.
    part.GetDamage(part.GetTransform(), part.GetTransform().Position());
  }
  // Breaks the player's plate pieces (or figure pieces) until the cookie reports.
  void BreakPlayer(bool figure, int atMost = 1 << 20) {
    carving::CookieModel* cookie = level->CurrentCookieModel();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(cookie, nullptr);
    // Walks a copy of the list, so a change to the cookie's own list during a break can't upset
    // the loop.
    for (carving::CookiePart* part : std::vector<carving::CookiePart*>(cookie->PartsObject())) {
      // The default limit of about a million is far above the few hundred pieces of the disc, so
      // it means all of them.
      if (atMost <= 0) return;
      if (part->IsEnterPart() != figure || part->IsBroken()) continue;
      Break(*part);
      --atMost;
    }
  }
  static int Broken(const carving::CookieModel* cookie, bool inner) {
    int n = 0;
    for (const carving::CookiePart* part : cookie->PartsObject())
      n += part->IsBroken() && part->IsEnterPart() == inner;
    return n;
  }

  engine::Transform* world = nullptr;
  engine::Transform* botWorld = nullptr;
  engine::Transform* carrier = nullptr;
  NeedleToolBot* needle = nullptr;
  LevelController* level = nullptr;
  LevelConfig levels;
  BattleConfig battle;
  // One entry per reported end, true when the player won; a second entry would show a race decided
  // twice.
  std::vector<bool> ends;
  int activations = 0, disables = 0;
  ProgressSpy player, bot;
};

}  // namespace hc::modes::battle::testing
