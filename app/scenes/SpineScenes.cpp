#include "app/scenes/SpineScenes.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/ManagersCreator.h"
#include "game/core/ScreenLoadingScene.h"
#include "game/profile/DefaultProfile.h"
#include "game/services/AchievementConfig.h"

namespace hc::app {

void AddManagersCreator() {
  auto& creator = hc::engine::GameObject::Create("ManagersCreator").AddComponent<hc::core::ManagersCreator>();
  creator.musicAudioClip = "music_main";
  creator.musicValue = 0.45f;  // under the cracks and coins
  // Once the managers live, the creator makes nothing; reading its files at every loading was
  // most of the frame that ends a level.
  if (hc::core::GameManager::IsAwake()) return;
  if (auto profile = hc::engine::Resources::Load<hc::profile::DefaultProfile>("DefaultProfile"))
    creator.defaultProfile = std::make_shared<hc::profile::DefaultProfile>(std::move(*profile));
  if (auto achievements = hc::engine::Resources::Load<hc::services::AchievementConfig>(
          hc::services::AchievementConfig::kResource))
    creator.achievementConfig = std::move(*achievements);
}

void BuildLoadingScene(hc::engine::Scene&) {
  AddManagersCreator();
  auto& screen =
      hc::engine::GameObject::Create("ScreenLoadingScene").AddComponent<hc::core::ScreenLoadingScene>();
  auto& bubbles = hc::engine::GameObject::Create("Bubbles", &screen.GetTransform());
  for (int i = 1; i <= 5; ++i)
    screen._bubbles.emplace_back(
        &hc::engine::GameObject::Create("Bubble" + std::to_string(i), &bubbles.GetTransform()));
  screen._hasPercentText = true;
}

}  // namespace hc::app
