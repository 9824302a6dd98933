/*
 * Keeps the ad places alive across scenes and hides their frames whenever a scene loads. It also
 * holds a single pending action that the particles' arrival runs.
 */
#include "game/ads/ImmersiveAdsCanvas.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/ads/PlaceAdsData.h"

namespace hc::ads {

void ImmersiveAdsCanvas::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  if (engine::Engine::Exists())
    _sceneLoadedSubscription = engine::Engine::Current().Scenes().sceneLoaded.Connect(
        [this](engine::Scene&, engine::LoadSceneMode) { HidePlaces(); });
}

void ImmersiveAdsCanvas::OnDestroy() {
  // The subscription's lambda captures this, so it must be cut before the object goes; 0 means
  // none was made.
  if (_sceneLoadedSubscription != 0 && engine::Engine::Exists())
    engine::Engine::Current().Scenes().sceneLoaded.Disconnect(_sceneLoadedSubscription);
  _sceneLoadedSubscription = 0;
}

void ImmersiveAdsCanvas::HidePlaces() {
  for (const auto& handle : PlaceAdsDataset)
    if (PlaceAdsData* place = handle.Get()) place->ShowAnimationObject(false, true, false);
}

PlaceAdsData* ImmersiveAdsCanvas::Place(int index) const {
  if (index < 0 || index >= static_cast<int>(PlaceAdsDataset.size())) return nullptr;
  return PlaceAdsDataset[static_cast<std::size_t>(index)].Get();
}

void ImmersiveAdsCanvas::CompleteParticle() {
  // Emptied before the call, so an action that stores a follow-up does not have it wiped.
  auto action = std::exchange(OnCompleteParticleAction, nullptr);
  if (action) action();
}

}  // namespace hc::ads
