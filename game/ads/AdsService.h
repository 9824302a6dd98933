#pragma once
// Stand-in for the advertising facade: it initialises at once and remembers whether ads were
// switched off for the run. The facade's own issue replaces it.
#include "engine/core/Signal.h"
#include "game/core/Singleton.h"

namespace hc::ads {

class AdsService : public core::Singleton<AdsService> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void ManualInitialization() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }
  void DisableAds() { adsDisabled_ = true; }
  bool IsAdsDisabled() const { return adsDisabled_; }
  // Screen pixels the banner takes at the bottom, 0 while none is shown. Listeners hear each change.
  float BannerHeight() const { return bannerHeight_; }
  void SetBannerHeight(float height) {
    if (!(height > 0.0f)) height = 0.0f;
    if (height == bannerHeight_) return;
    bannerHeight_ = height;
    bannerHeightChanged_.Emit(height);
  }
  engine::Signal<float>& BannerHeightChanged() { return bannerHeightChanged_; }

 private:
  bool initialized_ = false;
  bool adsDisabled_ = false;
  float bannerHeight_ = 0.0f;
  engine::Signal<float> bannerHeightChanged_;
};

}  // namespace hc::ads
