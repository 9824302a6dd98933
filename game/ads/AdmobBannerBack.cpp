/*
 * Keeps the strip's height in step with the service's banner height signal. Awake joins the
 * disable list and the signals, then sizes the strip at once from the current height; StartState
 * and later signals size it again through Sizing, and OnDestroy undoes the connections.
 */
#include "game/ads/AdmobBannerBack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/BannerLayout.h"

namespace hc::ads {

engine::RectTransform* AdmobBannerBack::Strip() {
  if (engine::RectTransform* strip = _bannerBack.Get()) return strip;
  return GetGameObject().GetComponent<engine::RectTransform>();
}

void AdmobBannerBack::Awake() {
  AdsStaticData::AddDisableAdsListener(this);
  AdsService* service = AdsService::Current();
  _adsService.Reset(service);
  if (!service) {
    Sizing(0.0f);
    return;
  }
  // The callbacks hold a handle rather than `this`, so a signal that fires after this component is
  // gone finds null and does nothing.
  engine::Handle<AdmobBannerBack> self(this);
  _heightSubscription = service->OnSetAdBannerHeight().Connect([self](float height) {
    if (AdmobBannerBack* back = self.Get()) back->Sizing(height);
  });
  if (service->IsBannerInitialized()) {
    StartState();
  } else {
    _initializedSubscription = service->OnBannerInitialized().Connect([self] {
      if (AdmobBannerBack* back = self.Get()) back->StartState();
    });
  }
  // Runs after StartState, so the service's current height replaces the default set there.
  Sizing(service->AdBannerHeight());
}

void AdmobBannerBack::StartState() {
  if (AdsStaticData::AdsDisabled()) {
    GetGameObject().SetActive(false);
    return;
  }
  Sizing(_config.DefaultBannerDpi);
}

void AdmobBannerBack::Sizing(float requested) {
  engine::RectTransform* strip = Strip();
  if (!strip) return;
  _height = BannerLayout::HeightUnits(requested, _config, _adsService.Get(), BannerLayout::CanvasOf(*this));
  // Unit scale keeps a scale set in the scene from stretching the computed height.
  strip->SetLocalScale(glm::vec3(1.0f));
  strip->SetSizeWithCurrentAnchors(1, _height);
}

void AdmobBannerBack::OnAdsDisabled() {
  _height = 0.0f;
  GetGameObject().SetActive(false);
}

void AdmobBannerBack::OnDestroy() {
  AdsStaticData::RemoveDisableAdsListener(this);
  if (AdsService* service = _adsService.Get()) {
    service->OnSetAdBannerHeight().Disconnect(_heightSubscription);
    service->OnBannerInitialized().Disconnect(_initializedSubscription);
  }
}

}  // namespace hc::ads
