/*
 * Holds the state the three format controllers share: the SDK, the configuration, the enabled and
 * showing flags, the pacing and the full-screen pause. SetSdk and SetConfigs belong before
 * Initialization, because the controllers take their ids and settings when they are built, a frame
 * after it. Initialization and the show calls then drive the controllers, and OnDestroy takes them
 * down.
 */
#pragma once
// The Yandex network's adapter, used on devices whose language is Russian: banner, interstitials
// and rewarded video, created a frame after the start. No consent step, no connection watch, no
// display ads, app-open ads or rewarded interstitials.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/AdPacing.h"
#include "game/ads/FullScreenPause.h"
#include "game/ads/IAdsProvider.h"
#include "game/ads/yandex/YandexConfigs.h"
#include "game/ads/yandex/YandexHooks.h"

namespace hc::ads::yandex {

class IYandexSdk;
class YandexAdsBannerController;
class YandexAdsInterstitialController;
class YandexAdsRewardedController;

class YandexAdsController : public engine::Component, public IAdsProvider {
 public:
  YandexAdsController();
  ~YandexAdsController() override;

  void SetSdk(std::shared_ptr<IYandexSdk> sdk) { _sdk = std::move(sdk); }
  // Updates the pacing at once, but controllers already built keep the ids and messages they were
  // given.
  void SetConfigs(YandexConfigs configs);
  const YandexConfigs& Configs() const { return _configs; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool Initialized() const override { return _initialized; }
  bool IsShowing() const override { return _isShowing; }
  bool IsBannerInitialized() const override { return _isBannerInitialized; }
  float AdBannerHeight() const override;
  bool InitialProcess() const override { return _initialProcess; }
  bool CanChangePrivacyOptions() const override { return false; }
  bool SupportImmersiveController() const override { return false; }

  void Initialization(AdsService& service, IAdsServiceHost& host) override;
  void ShowInterstitial(InterstitialType type) override;
  void ShowRewardedVideo(RewardedVideoCallbacks callbacks) override;
  void PrivacyPolicy(const std::string& policyUrl) override;
  // The formats this network lacks answer with false, null or nothing, so callers can use the
  // common interface without asking which adapter is active.
  bool ShowImmersive(const ImmersiveShowRequest&) override { return false; }
  bool CheckImmersiveController() const override { return false; }
  void RequestImmersive(int, ImmersiveAdType, std::function<void()>) override {}
  void HideImmersive(int, bool) override {}
  void HideAllImmersive(bool) override {}
  admob::AdmobImmersive* GetAdmobImmersive(int) override { return nullptr; }
  void ShowAppOpenAds() override {}
  void ShowRewardedInterstitialAd(RewardedInterstitialCallbacks) override {}
  void OnAdsDisabled() override;
  void SetAdBannerHeight(float height) override;

  bool IsEnabled() const { return _isEnabled; }
  bool IsBlocked() const { return _pacing.IsBlocked(); }

 private:
  engine::Routine Preparation();
  void CreateControllers();
  YandexHooks Hooks();
  void SetShowing(bool showing);
  void AnyVideoShown();

  std::shared_ptr<IYandexSdk> _sdk;
  YandexConfigs _configs;
  // Neither pointer is owned. Both stay null until Initialization sets them, and CreateControllers
  // dereferences the host.
  AdsService* _adsService = nullptr;
  IAdsServiceHost* _host = nullptr;
  // Set when the controllers exist, in the same step that clears _initialProcess. Both flags are
  // false before the start, and either one being true blocks a second start.
  bool _initialized = false;
  bool _initialProcess = false;
  bool _isShowing = false;
  bool _isEnabled = true;
  bool _isBannerInitialized = false;
  AdPacing _pacing{10.0f};
  FullScreenPause _pause;
  engine::RoutineHandle _preinitCoroutine;

  // The controllers keep references to the object behind _sdk. Members are destroyed in reverse
  // order, so being declared after it lets them go first and still call into it from their
  // destructors.
  std::unique_ptr<YandexAdsBannerController> _banner;
  std::unique_ptr<YandexAdsInterstitialController> _interstitial;
  std::unique_ptr<YandexAdsRewardedController> _rewarded;

  static inline engine::Handle<YandexAdsController> _instance;
};

}  // namespace hc::ads::yandex
