#pragma once
// The strip behind the banner, in the scene's own interface: it fills the bottom of the screen
// where the banner goes, a little taller than the banner, so the game's art never shows around
// it. Gone when ads are disabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/BannerConfig.h"
#include "game/ads/IDisableAdsListener.h"

namespace hc::engine {
class Canvas;
class RectTransform;
}  // namespace hc::engine

namespace hc::ads {

class AdsService;

class AdmobBannerBack : public engine::Component, public IDisableAdsListener {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnAdsDisabled() override;

  // Sizes the strip for a banner of `requested` pixels (see BannerLayout).
  void Sizing(float requested);
  float Height() const { return _height; }

  BannerConfig _config;
  engine::Handle<engine::RectTransform> _bannerBack;  // the strip; this object's own when unset

 private:
  void StartState();
  engine::RectTransform* Strip();

  engine::Handle<AdsService> _adsService;
  int _heightSubscription = 0;
  int _initializedSubscription = 0;
  float _height = 0.0f;
};

}  // namespace hc::ads
