#include "game/ads/ImmersiveAdsCanvas.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/ads/PlaceAdsData.h"

namespace hc::ads {

void ImmersiveAdsCanvas::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

PlaceAdsData* ImmersiveAdsCanvas::Place(int index) const {
  if (index < 0 || index >= static_cast<int>(PlaceAdsDataset.size())) return nullptr;
  return PlaceAdsDataset[static_cast<std::size_t>(index)].Get();
}

void ImmersiveAdsCanvas::CompleteParticle() {
  auto action = std::exchange(OnCompleteParticleAction, nullptr);
  if (action) action();
}

}  // namespace hc::ads
