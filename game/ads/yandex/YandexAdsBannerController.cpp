/*
 * Keeps a single banner alive and passes its height on. A request sizes the banner from the safe
 * area, creates it, connects the handlers and starts the load; a successful load shows the banner
 * and reports the height chosen for that request. The enabled hook is asked before each request,
 * and an empty id ends one silently.
 */
#include "game/ads/yandex/YandexAdsBannerController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::yandex {

YandexAdsBannerController::YandexAdsBannerController(IYandexSdk& sdk, YandexHooks hooks, std::string id,
                                                     const BannerConfig& config,
                                                     std::function<void(float)> heightChanged)
    : _sdk(sdk),
      _hooks(std::move(hooks)),
      _id(std::move(id)),
      _adBannerHeight(config.DefaultBannerDpi),
      _requestBannerHeight(config.DefaultBannerDpi),
      _heightChanged(std::move(heightChanged)) {
  if (!_hooks.isEnabled || _hooks.isEnabled()) Request();
}

YandexAdsBannerController::~YandexAdsBannerController() {
  DestroyBanner();
}

void YandexAdsBannerController::DestroyBanner() {
  if (!_banner) return;
  _banner->Hide();
  _banner->Destroy();
  _banner.reset();
  _isBannerLoaded = false;
}

void YandexAdsBannerController::Request() {
  if (_hooks.isEnabled && !_hooks.isEnabled()) {
    engine::Log::Error("ADS: Banner NOT REQUIRED (ads disabled).");
    return;
  }
  if (_id.empty()) return;
  DestroyBanner();
  const BannerAdSize size = _sdk.StickySize(_sdk.ConvertPixelsToDp(_sdk.SafeAreaWidthPixels()));
  _requestBannerHeight = size.height;
  _banner = _sdk.CreateBanner(_id, size);
  if (!_banner) return;
  // Both handlers are connected before LoadAd, so an answer given inside that call is still heard.
  _banner->OnAdLoaded.Connect([this] {
    engine::Log::Info("ADS: Banner LoadAd SUCCESS.");
    if (_banner) _banner->Show();
    _isBannerLoaded = true;
    SetAdBannerHeight(_requestBannerHeight);
  });
  _banner->OnAdFailedToLoad.Connect([this](const std::string& message) {
    _isBannerLoaded = false;
    engine::Log::Error("ADS: Banner LoadAd FAILED: " + message);
  });
  _banner->LoadAd(AdRequest{});
}

// The stored height only grows until a zero resets it, while the listener gets the current value:
// with 60 stored, a height of 50 leaves AdBannerHeight at 60 but reports 50. Zero or less makes
// both 0.
void YandexAdsBannerController::SetAdBannerHeight(float height) {
  _adBannerHeight = height > 0.0f ? std::max(height, _adBannerHeight) : 0.0f;
  if (_heightChanged) _heightChanged(height > 0.0f ? height : 0.0f);
}

void YandexAdsBannerController::RemoveBanner() {
  DestroyBanner();
  SetAdBannerHeight(0.0f);
}

}  // namespace hc::ads::yandex
