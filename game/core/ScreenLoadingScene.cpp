#include "game/core/ScreenLoadingScene.h"

#include <fmt/format.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameModes.h"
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
  // A saved mode whose scene is not built yet (or a value no mode has) plays the main mode.
  const GameModeInfo& mode = GameModes::Playable(data.CurrentModeGame());
  // The profile's mode is spent once its scene is chosen: the next start is the main mode again.
  // The game manager keeps the type for the scene's game.
  if (data.CurrentModeGame() != base::TypeGameEnum::Default) data.SetGameMode(base::TypeGameEnum::Default);
  const std::string scene = mode.sceneName;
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
