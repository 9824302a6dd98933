#include "game/core/ScreenLoadingScene.h"

#include <fmt/format.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"

namespace hc::core {

void ScreenLoadingScene::Start() {
  StartRoutine(Loading());
}

void ScreenLoadingScene::Update() {
  if (_operation) SetIndicator(_scaleFactor * _operation->progress);
}

void ScreenLoadingScene::SetIndicator(float value) {
  _value = value;
  const int n = static_cast<int>(_bubbles.size());
  for (int i = 1; i <= n; ++i)
    if (engine::GameObject* bubble = _bubbles[i - 1].Get())
      bubble->SetActive(value >= static_cast<float>(i) / static_cast<float>(n + 1));
  if (_hasPercentText) _percentText = fmt::format("{:.7g}%", value * 100.0f);
}

engine::Routine ScreenLoadingScene::Loading() {
  co_await engine::NextFrame{};
  GameManager::Instance().RestoreMenu();
  SetIndicator(0.0f);

  auto& data = profile::DataManager::Instance();
  const base::TypeGameEnum mode = data.CurrentModeGame();
  // The holiday modes play in the main scene; their type stays in the game manager.
  if (mode == base::TypeGameEnum::ChristmasMode || mode == base::TypeGameEnum::HalloweenMode)
    data.SetGameMode(base::TypeGameEnum::Default);

  std::string scene;
  switch (data.CurrentModeGame()) {
    case base::TypeGameEnum::CreatorCookieMode:
      data.SetGameMode(base::TypeGameEnum::Default);
      scene = "game_creator_cookie_mode";
      break;
    case base::TypeGameEnum::BattleMode:
      data.SetGameMode(base::TypeGameEnum::Default);
      scene = "game_battle_mode";
      break;
    case base::TypeGameEnum::StickerMode:
      data.SetGameMode(base::TypeGameEnum::Default);
      scene = "game_sticker_mode";
      break;
    default:
      scene = "game_universal";
      break;
  }
  _chosenScene = scene;
  _scaleFactor = _helperGameValue;
  if (scene.empty()) {
    engine::Log::Error("Loading scene is empty! Stopped.");
    co_return;
  }
  _operation = engine::Engine::Current().Scenes().LoadSceneAsync(scene);
  co_await engine::NextFrame{};
  SetIndicator(_scaleFactor);
  _operation.reset();
}

}  // namespace hc::core
