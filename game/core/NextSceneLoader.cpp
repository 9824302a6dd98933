/*
 * Leaves the current scene after one frame for the one with the next build index.
 */
#include "game/core/NextSceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hc::core {

void NextSceneLoader::Start() {
  StartRoutine(LoadNext());
}

engine::Routine NextSceneLoader::LoadNext() {
  co_await engine::NextFrame{};
  auto& scenes = engine::Engine::Current().Scenes();
  const int next = GetGameObject().GetScene().BuildIndex() + 1;
  // With three scenes, index 1 loads 2, while index 2 gives 3 and loads nothing.
  if (next > 0 && next < scenes.SceneCountInBuild()) scenes.LoadScene(next);
}

}  // namespace hc::core
