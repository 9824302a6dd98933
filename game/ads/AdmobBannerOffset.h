#pragma once
// Shrinks the interface's root rectangle from the bottom so that nothing the game draws lies under
// the banner (nor under the phone's bottom safe area); no shrinking once ads are disabled.
#include <glm/vec2.hpp>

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

class AdmobBannerOffset : public engine::Component, public IDisableAdsListener {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnAdsDisabled() override { Sizing(0.0f); }

  void Sizing(float requested);
  // The bottom safe area in pixels (a phone's gesture bar); the desktop has none.
  void RefreshSafeArea(glm::vec2 sizePixels);
  float SizeSafeOffset() const { return _safeAreaOffset; }
  float Offset() const { return _offset; }

  BannerConfig bannerConfig;
  engine::Handle<engine::Canvas> canvas;  // found above this object when unset

 private:
  engine::Handle<AdsService> _adsService;
  engine::Handle<engine::RectTransform> _canvasRectTransform;
  glm::vec2 _sizeSafeArea{0.0f};
  float _safeAreaOffset = 0.0f;
  float _lastRequested = 0.0f;
  float _offset = 0.0f;
  int _heightSubscription = 0;
  bool _listening = false;
};

}  // namespace hc::ads
