#pragma once
// Stand-in for the advertising facade: it initialises at once and remembers whether ads were
// switched off for the run. The facade's own issue replaces it.
#include "engine/core/Signal.h"
#include "game/base/Singleton.h"

namespace hc::ads {

class AdsService : public base::Singleton<AdsService> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void ManualInitialization() { _initialized = true; }
  bool IsInitialized() const { return _initialized; }
  void DisableAds() { _adsDisabled = true; }
  bool IsAdsDisabled() const { return _adsDisabled; }
  // Screen pixels the banner takes at the bottom, 0 while none is shown. Listeners hear each change.
  float BannerHeight() const { return _bannerHeight; }
  void SetBannerHeight(float height) {
    if (!(height > 0.0f)) height = 0.0f;
    if (height == _bannerHeight) return;
    _bannerHeight = height;
    _bannerHeightChanged.Emit(height);
  }
  engine::Signal<float>& BannerHeightChanged() { return _bannerHeightChanged; }

 private:
  bool _initialized = false;
  bool _adsDisabled = false;
  float _bannerHeight = 0.0f;
  engine::Signal<float> _bannerHeightChanged;
};

}  // namespace hc::ads
