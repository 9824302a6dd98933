/*
 * Turns a requested banner height into a bottom margin on this object's rectangle. Start finds the
 * canvas, subscribes and lays out once; after that the height signal, a new safe area and the
 * disabling of ads all end in Sizing, which combines the banner with the stored safe area offset.
 */
#include "game/ads/AdmobBannerOffset.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/BannerHeight.h"
#include "game/ads/BannerLayout.h"

namespace hc::ads {

void AdmobBannerOffset::Start() {
  if (!canvas) canvas.Reset(BannerLayout::CanvasOf(*this));
  if (!canvas) engine::Log::Error("CANVAS NOT FOUND!");
  _canvasRectTransform.Reset(GetGameObject().GetComponent<engine::RectTransform>());
  AdsStaticData::AddDisableAdsListener(this);
  _listening = true;
  if (AdsService* live = AdsService::Current()) {
    AdsService& service = *live;
    _adsService.Reset(&service);
    engine::Handle<AdmobBannerOffset> self(this);
    _heightSubscription = service.OnSetAdBannerHeight().Connect([self](float height) {
      if (AdmobBannerOffset* offset = self.Get()) offset->Sizing(height);
    });
  }
  Sizing(bannerConfig.DefaultBannerDpi);
  RefreshSafeArea(_sizeSafeArea);
}

void AdmobBannerOffset::Sizing(float requested) {
  // Kept even when there is no rectangle, because RefreshSafeArea lays out again from it.
  _lastRequested = requested;
  engine::RectTransform* root = _canvasRectTransform.Get();
  if (!root) return;
  const float banner = BannerLayout::HeightUnits(requested, bannerConfig, _adsService.Get(), canvas.Get());
  _offset = banner + (AdsStaticData::AdsDisabled() ? 0.0f : _safeAreaOffset);
  // A banner of 100 units over a safe area of 30 gives a height delta of -130; once ads are
  // disabled the 30 is left out.
  root->SetSizeDelta({root->SizeDelta().x, -_offset});
}

void AdmobBannerOffset::RefreshSafeArea(glm::vec2 sizePixels) {
  _sizeSafeArea = sizePixels;
  const float reference = canvas ? canvas->ReferenceResolution().y : engine::Canvas::kReferenceHeight;
  _safeAreaOffset = BannerHeight::ToCanvasUnits(
      sizePixels.y, static_cast<float>(engine::Application::ScreenHeight()), reference, 1.0f);
  // Must follow the new offset, since Sizing reads it. The emit below comes back into Sizing
  // through this component's own subscription, but Sizing emits nothing, so it ends there.
  Sizing(_lastRequested);
  // Everyone else laid out around the banner hears it again with the new offset in place.
  if (AdsService* service = _adsService.Get(); service && !AdsStaticData::AdsDisabled())
    service->SetAdBannerHeight(service->AdBannerHeight());
}

void AdmobBannerOffset::OnDestroy() {
  if (_listening) AdsStaticData::RemoveDisableAdsListener(this);
  if (AdsService* service = _adsService.Get()) service->OnSetAdBannerHeight().Disconnect(_heightSubscription);
}

}  // namespace hc::ads
