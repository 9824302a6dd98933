#pragma once
// Stand-in for the advertising facade: it initialises at once and remembers whether ads were
// switched off for the run. The facade's own issue replaces it.
#include "game/core/Singleton.h"

namespace hc::ads {

class AdsService : public core::Singleton<AdsService> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void ManualInitialization() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }
  void DisableAds() { adsDisabled_ = true; }
  bool IsAdsDisabled() const { return adsDisabled_; }

 private:
  bool initialized_ = false;
  bool adsDisabled_ = false;
};

}  // namespace hc::ads
