#include "app/scenes/SpineScenes.h"

#include <memory>

#include "app/scenes/LoadingLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFactory.h"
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

// The few frames between a level and the next scene's own loading bar wear the same look, so the
// player sees one loading screen, not black: the bar's honey comes in five drops as the scene loads.
void BuildLoadingScene(hc::engine::Scene&) {
  using hc::engine::UiFactory;
  AddManagersCreator();
  hc::engine::GameObject& canvas = UiFactory::CreateCanvas("LoadingCanvas", 0);
  hc::engine::GameObject& root = UiFactory::CreateObject("ScreenLoadingScene", canvas.GetTransform());
  UiFactory::Rect(root).Stretch();
  const LoadingLook look = BuildLoadingLook(root.GetTransform());
  auto& screen = root.AddComponent<hc::core::ScreenLoadingScene>();
  hc::engine::GameObject& bubbles = UiFactory::CreateObject("Bubbles", look.barGroove->GetTransform());
  UiFactory::Rect(bubbles).Stretch(7.0f);
  constexpr int kBubbles = 5;
  for (int i = 0; i < kBubbles; ++i) {
    hc::engine::Image& drop = UiFactory::CreateImage("Bubble" + std::to_string(i + 1), bubbles.GetTransform(),
                                                     hc::engine::SpriteLibrary::Get("loading_bar_fill"));
    drop.SetRaycastTarget(false);
    hc::engine::RectTransform& rect = UiFactory::Rect(drop);
    rect.SetAnchors({static_cast<float>(i) / kBubbles, 0.0f}, {static_cast<float>(i + 1) / kBubbles, 1.0f});
    rect.SetSizeDelta({-4.0f, 0.0f});
    drop.GetGameObject().SetActive(false);
    screen._bubbles.emplace_back(&drop.GetGameObject());
  }
  screen._hasPercentText = true;
}

}  // namespace hc::app
