/*
 * Runs the adapter's life cycle and joins the banner, interstitial and rewarded controllers to the
 * ads service. Initialization needs the SDK to be set, then starts a routine that builds the three
 * controllers one frame later. They call back through hooks, which read the enabled flag and the
 * pacing here and switch the full-screen pause. Show calls are handed to the matching controller,
 * and calls that come before it exists are dropped, except that a rewarded request is answered as
 * failed.
 */
#include "game/ads/yandex/YandexAdsController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/AdsToast.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/ads/yandex/IYandexSdk.h"
#include "game/ads/yandex/YandexAdsBannerController.h"
#include "game/ads/yandex/YandexAdsInterstitialController.h"
#include "game/ads/yandex/YandexAdsRewardedController.h"

namespace hc::ads::yandex {

YandexAdsController::YandexAdsController() = default;
YandexAdsController::~YandexAdsController() = default;

void YandexAdsController::SetConfigs(YandexConfigs configs) {
  _configs = std::move(configs);
  _pacing.SetTimeBetweenAds(_configs.global.timeBetweenAds);
}

void YandexAdsController::Awake() {
  // A second adapter destroys its own object and leaves the registered one in place. The return
  // also keeps the duplicate from becoming the instance or being marked to survive scene loads.
  if (YandexAdsController* other = _instance.Get(); other && other != this) {
    engine::GameObject::Destroy(&GetGameObject());
    return;
  }
  _instance.Reset(this);
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  _pacing.SetTimeBetweenAds(_configs.global.timeBetweenAds);
}

void YandexAdsController::Update() {
  _pacing.Update();
}

void YandexAdsController::OnDestroy() {
  _rewarded.reset();
  _interstitial.reset();
  _banner.reset();
  _pause.Release();
}

float YandexAdsController::AdBannerHeight() const {
  // Until the banner controller exists this gives the configured default, the same value that
  // controller starts from.
  return _banner ? _banner->AdBannerHeight() : _configs.banner.DefaultBannerDpi;
}

void YandexAdsController::Initialization(AdsService& service, IAdsServiceHost& host) {
  _adsService = &service;
  _host = &host;
  // A repeated call still updates the two pointers above but starts no second routine. Without an
  // SDK neither flag is set, so a later call can start the adapter once SetSdk has run.
  if (_initialProcess || _initialized) return;
  if (!_sdk) {
    engine::Log::Error("ADS: the Yandex adapter has no network to start");
    return;
  }
  _initialProcess = true;
  service.SetAdBannerHeight(_configs.banner.DefaultBannerDpi);
  _preinitCoroutine = StartRoutine(Preparation());
}

engine::Routine YandexAdsController::Preparation() {
  engine::Log::Info("PREINIT YANDEX");
  co_await engine::NextFrame{};
  CreateControllers();
  _initialized = true;
  _initialProcess = false;
  engine::Log::Info("Ads Yandex Initialized");
}

YandexHooks YandexAdsController::Hooks() {
  // The hooks hold a handle rather than a raw pointer, so they can outlive the adapter. Once it is
  // gone, isEnabled gives false and isBlocked gives true, and the other two do nothing.
  engine::Handle<YandexAdsController> self(this);
  return {
      .isEnabled = [self] { return self && self.Get()->_isEnabled; },
      .isBlocked = [self] { return !self || self.Get()->IsBlocked(); },
      .setShowing =
          [self](bool showing) {
            if (YandexAdsController* live = self.Get()) live->SetShowing(showing);
          },
      .anyVideoShown =
          [self] {
            if (YandexAdsController* live = self.Get()) live->AnyVideoShown();
          },
  };
}

void YandexAdsController::CreateControllers() {
  // This must come before the banner controller is made: its constructor asks the isEnabled hook
  // and requests nothing when the answer is false. The interstitial and rewarded constructors do
  // not ask it.
  _isEnabled = !AdsStaticData::AdsDisabled();
  const YandexIdsProperty& ids = _configs.global.androidIds;
  engine::Handle<AdsService> service(_adsService);
  _banner = std::make_unique<YandexAdsBannerController>(*_sdk, Hooks(), ids.bannerId, _configs.banner,
                                                        [service](float height) {
                                                          if (AdsService* s = service.Get())
                                                            s->SetAdBannerHeight(height);
                                                        });
  if (AdsService* s = service.Get()) s->SetCompleteBannerInitialized();
  _isBannerInitialized = true;
  _interstitial = std::make_unique<YandexAdsInterstitialController>(*_sdk, Hooks(), ids.interId, ids.startId);
  _rewarded =
      std::make_unique<YandexAdsRewardedController>(*_sdk, *_host, Hooks(), ids.rewardId, _configs.rewarded);
}

void YandexAdsController::SetShowing(bool showing) {
  _isShowing = showing;
  _pause.Set(*this, showing);
}

// Starts the pause between ads and also clears the showing state, so the game resumes even if no
// separate setShowing(false) came first.
void YandexAdsController::AnyVideoShown() {
  _pacing.OnAdShown();
  SetShowing(false);
}

void YandexAdsController::ShowInterstitial(InterstitialType type) {
  if (_interstitial) _interstitial->Show(type);
}

void YandexAdsController::ShowRewardedVideo(RewardedVideoCallbacks callbacks) {
  if (_rewarded) {
    // This network knows no "skipped": a video closed early fails.
    callbacks.onSkipped = nullptr;
    _rewarded->ShowRewardedVideo(std::move(callbacks));
    return;
  }
  // Not started yet: the caller still hears its one answer.
  AdsToast::ShowKey(_configs.rewarded.msgError);
  // The general callback runs before the specific one, and each may be empty.
  if (callbacks.onAnyResult) callbacks.onAnyResult();
  if (callbacks.onFailed) callbacks.onFailed();
}

void YandexAdsController::PrivacyPolicy(const std::string& policyUrl) {
  ads::PrivacyPolicy::Open(policyUrl.empty() ? ads::PrivacyPolicy::DefaultUrl() : policyUrl);
}

// Removing the banner also reports a height of 0. From here on an interstitial request is treated
// as an ad that closed at once, while rewarded videos still play, since their controller does not
// ask isEnabled.
void YandexAdsController::OnAdsDisabled() {
  _isEnabled = false;
  if (_banner) _banner->RemoveBanner();
}

void YandexAdsController::SetAdBannerHeight(float height) {
  if (_banner) _banner->SetAdBannerHeight(height);
}

}  // namespace hc::ads::yandex
