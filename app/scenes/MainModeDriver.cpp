/*
 * Runs one visit to a carving level, from loading to the scene change after a win or a loss.
 * StartGame raises the loading screen first, wires tools, level and hud behind it, and then sets
 * _isInitial, the flag that lets the loading finish and call Play. During play the level
 * controller calls back into the driver: for coins, hints, pool objects and the end of the game.
 * OnEnd accepts one result, reports it and schedules the next load. The callbacks capture the
 * driver, so it has to outlive the objects that hold them.
 */
#include "app/scenes/MainModeDriver.h"

#include <utility>

#include <glm/geometric.hpp>

#include "app/scenes/CarvingHud.h"
#include "app/templates/EffectTemplates.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/tween/Tweens.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/pool/EffectFly.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/FakeLoadingRequest.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/util/Invoker.h"

namespace hc::app {

// The request's callbacks run later, from the loading controller: isCanContinueLoad reads
// _isInitial at each call, so the loading can start before the scene is wired. Without a
// controller the start action runs at once, and StartGame itself calls Play when it is done.
void MainModeDriver::StartLoading() {
  core::FakeLoadingRequest request{.fakeTimeValue = kFakeTimeValue,
                                   .startSliderValue = kStartSliderValue,
                                   .onStartLoadingAction = [this] { OnStartLoading(); },
                                   .onEndLoadingAction = [this] { Play(); },
                                   .isCanContinueLoad = [this] { return _isInitial; },
                                   .timeStop = kFakeTimeStopValue};
  if (fakeLoading)
    fakeLoading->StartMenu(std::move(request), base::StateGameEnum::Menu);
  else
    OnStartLoading();
}

void MainModeDriver::OnStartLoading() {
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Menu);
  core::GameManager::Instance().SingInStart();
}

void MainModeDriver::StartGame() {
  // Cleared before the loading starts, so a value left from before cannot let the bar pass its
  // stop point too early.
  _isInitial = false;
  StartLoading();
  // The level controller gets plain functions instead of the pool itself; the pool type travels as
  // an int and is cast back here.
  auto spawn = [this](const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                      int type) {
    return pool->InstantiateFromPool(name, position, rotation, static_cast<carving::PoolType>(type));
  };
  auto despawn = [this](engine::GameObject& object) { pool->DestroyFromPool(object); };

  if (auto toolConfig =
          engine::Resources::Load<carving::ToolInformationConfig>("tools/ToolInformationConfig")) {
    // A missing runtime config counts as nothing unlocked. Choosing a tool reaches the input
    // controller through the needle name.
    const auto& runtime = core::GameManager::Instance().RuntimeConfig();
    tools->Init(*toolConfig, [this](const std::string& needle) { inputs->SetNewTool(needle); },
                {.unlockAll = runtime && runtime->UnlockAll});
  } else {
    engine::Log::Error("Tool catalogue missing: tools/ToolInformationConfig");
  }

  auto config = engine::Resources::Load<carving::LevelConfig>("levels/LevelConfig");
  if (!config) {
    engine::Log::Error("Level list missing: levels/LevelConfig");
    // Leaves _isInitial false, so the loading gate stays shut and Play is not reached without a
    // level.
    return;
  }
  level->OnPlayCoinAction = [this](const glm::vec2& screen) { FlyCoin(screen); };
  // The callbacks are set before level->Init, so whatever Init sets off already finds them in
  // place.
  level->InitActions(
      [this] {
        inputs->EnableInput();
        if (hud) hud->ShowHint("tutorial_hint");
      },
      [this] { inputs->ResetTool(true); });
  level->InitUIActions([this] {
    engine::Sound::PlayEffect("lose");
    if (hud) hud->ShowHint("tutorial_fail");
  });
  // The skins and upgrades are not in the main mode yet: no skin material, and no upgrade adds to
  // the chance of error or to the money.
  level->Init(*config, {.onEndGameAction = [this](bool win) { OnEnd(win); },
                        .onDestroyPoolAction = despawn,
                        .onSpawnPoolFunc = spawn,
                        .onGetValueUpgradeFunc = [](profile::TypeUpgradeEnum) { return 0.0f; }});

  if (hud) hud->Bind(*level);
  // Set last, when tools, level and hud are wired: from here on the loading may run to its end.
  _isInitial = true;
  // A scene built without its loading plays at once.
  if (!fakeLoading) Play();
}

void MainModeDriver::Play() {
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogStartLevel(profile::DataManager::Instance().LastLevel() +
                                                              1);
  // The input controller is initialised here rather than in StartGame, so its setup waits until
  // the loading is over.
  inputs->Init(false);
}

void MainModeDriver::FlyCoin(const glm::vec2& screen) {
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  // A ray almost parallel to the table would divide by nearly zero below and throw the coin far
  // away, so no coin is made.
  if (std::abs(ray.direction.y) < 1e-5f) return;
  // Solves origin.y + t * direction.y = 0.15, the height where the coin starts. From height 8 with
  // direction.y -0.8, t is -7.85 / -0.8, about 9.8.
  const float t = (0.15f - ray.origin.y) / ray.direction.y;
  const glm::vec3 start = ray.origin + ray.direction * t;
  engine::GameObject* coin =
      pool->InstantiateFromPool(kCoinEffect, start, glm::quat(1, 0, 0, 0), carving::PoolType::Coin);
  if (!coin) return;
  if (auto* fly = coin->GetComponent<carving::EffectFly>())
    fly->Init([this](engine::GameObject& object) { pool->DestroyFromPool(object); });
  engine::Transform& transform = coin->GetTransform();
  // A pooled coin may come back with tweens of its last flight and the scale of 0.35 that flight
  // ended on, so both are reset before new ones start.
  engine::Tweens::KillTarget(&transform);
  transform.SetLocalScale(glm::vec3(1.0f));
  // Head for the money counter: a point on the camera ray through it, a little above the table.
  const glm::vec2 counter = hud ? hud->CoinTargetScreenPoint() : glm::vec2(60.0f, 900.0f);
  // The counter is a screen point, so the target is taken 4 along the ray through it. Move and
  // scale both last 0.85 s and end together.
  const engine::Ray toCounter = camera->ScreenPointToRay(counter);
  engine::Tweens::Move(transform, toCounter.GetPoint(4.0f), 0.85f).SetEase(engine::Ease::InOutQuad);
  engine::Tweens::Scale(transform, 0.35f, 0.85f);
}

void MainModeDriver::OnEnd(bool win) {
  if (_ended) return;  // a win and a loss in one hit: the win was first
  _ended = true;
  auto& data = profile::DataManager::Instance();
  if (win) {
    // The camera stays where the last stroke left it for the celebration.
    inputs->DisableInput();
    // LevelUp comes before the analytics below, which is why a win reports LastLevel() and a loss
    // LastLevel() + 1. If LastLevel was 4, Play reported 5; a loss reports 5, and so does a win
    // once LevelUp has added one.
    data.LevelUp();
    level->WinLevel();
  } else {
    // Input off, the camera glides home and shakes; the needle stays where it broke the figure.
    inputs->ResetTool(false);
    engine::Sound::PlayEffect("lose");
  }
  if (services::FirebaseAnalytics::IsAwake()) {
    auto& analytics = services::FirebaseAnalytics::Instance();
    win ? analytics.SendLogEndLevel(data.LastLevel()) : analytics.SendLogFailLevel(data.LastLevel() + 1);
  }
  // The lambda captures nothing, so the delayed load does not depend on this driver still being
  // alive.
  util::Invoker::InvokeDelayed([] { core::GameManager::Instance().LoadMenu(); }, win ? 0.7f : 1.5f);
}

}  // namespace hc::app
