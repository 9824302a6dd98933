/*
 * Declares a component that is both the ads provider the service talks to and an observer of the
 * connection. The start is asynchronous: its progress is kept in several flags, and the format
 * controllers stay null until it completes. Callers therefore read Initialized, InitialProcess or
 * IsWaitInitialized instead of expecting a result from Initialization.
 */
#pragma once
// The AdMob network's adapter, used on every device whose language is not Russian. It runs the
// consent step, waits for an internet connection, starts the network and then creates one
// controller per format. The pause between full-screen ads and the pause of the game while one is
// up live here, shared by every format.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/ads/AdPacing.h"
#include "game/ads/ConnectionState.h"
#include "game/ads/FullScreenPause.h"
#include "game/ads/IAdsProvider.h"
#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/admob/AdmobConfigs.h"
#include "game/ads/admob/FormatHooks.h"

namespace hc::ads {
class InternetConnectionMonitor;
}

namespace hc::ads::admob {

// Forward declarations are enough for the unique_ptr members below because the constructor and
// destructor are defined in the .cpp, where these types are complete.
class AdmobAppOpenAds;
class AdmobBannerController;
class AdmobImmersiveController;
class AdmobInterstitialController;
class AdmobRewardedAds;
class AdmobRewardedInterstitialAds;
class IAdmobSdk;
class UMPController;

class AdmobController : public engine::Component, public IAdsProvider, public IInternetConnectionObserver {
 public:
  AdmobController();
  ~AdmobController() override;

  // Has to be set before Initialization, which logs an error and gives up without it.
  void SetSdk(std::shared_ptr<IAdmobSdk> sdk) { _sdk = std::move(sdk); }
  void SetConfigs(AdmobConfigs configs);
  const AdmobConfigs& Configs() const { return _configs; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool Initialized() const override { return _initialized; }
  bool IsShowing() const override { return _isShowing; }
  bool IsBannerInitialized() const override { return _isBannerInitialized; }
  float AdBannerHeight() const override;
  bool InitialProcess() const override { return _initialProcess; }
  bool CanChangePrivacyOptions() const override;
  bool SupportImmersiveController() const override { return true; }

  void Initialization(AdsService& service, IAdsServiceHost& host) override;
  void ShowInterstitial(InterstitialType type) override;
  void ShowRewardedVideo(RewardedVideoCallbacks callbacks) override;
  void PrivacyPolicy(const std::string& policyUrl) override;
  bool ShowImmersive(const ImmersiveShowRequest& request) override;
  // Differs from SupportImmersiveController, which is true from the start: this one turns true
  // only once the controllers are created.
  bool CheckImmersiveController() const override { return static_cast<bool>(_immersive); }
  void RequestImmersive(int index, ImmersiveAdType type, std::function<void()> onLoaded) override;
  void HideImmersive(int index, bool isForce) override;
  void HideAllImmersive(bool isForce) override;
  AdmobImmersive* GetAdmobImmersive(int index) override;
  void ShowAppOpenAds() override;
  void ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks) override;
  void OnAdsDisabled() override;
  void SetAdBannerHeight(float height) override;

  void OnInternetConnected() override;
  // The predicate is polled once per frame during the start; loading goes on when it first returns
  // true.
  void SetFuncContinueLoad(std::function<bool()> predicate) { _isCanContinueLoadFunc = std::move(predicate); }
  bool IsWaitInitialized() const { return _isWaitInitialized; }
  // Emitted once the start begins waiting for the predicate, after IsWaitInitialized has turned
  // true.
  engine::Signal<> OnWaitInitialized;

  bool IsEnabled() const { return _isEnabled; }
  bool IsBlocked() const { return _pacing.IsBlocked(); }
  AdmobBannerController* BannerController() const { return _banner.get(); }

 private:
  void Initialize();
  void OnConnectionChecked(ConnectionState state);
  engine::Routine Preparation();
  void CreateControllers();
  FormatHooks Hooks();
  void SetShowing(bool showing);
  void AnyVideoShown();

  // Declared before the controllers, so it is destroyed after them; they keep references to the
  // network.
  std::shared_ptr<IAdmobSdk> _sdk;
  AdmobConfigs _configs;
  // Neither the service nor the host is owned; both are null until Initialization.
  AdsService* _adsService = nullptr;
  IAdsServiceHost* _host = nullptr;
  engine::Handle<InternetConnectionMonitor> _monitor;

  std::function<bool()> _isCanContinueLoadFunc;
  bool _isWaitInitialized = false;
  bool _isShowing = false;
  // Computed again from AdsStaticData when the controllers are created, then only switched off by
  // OnAdsDisabled.
  bool _isEnabled = true;
  bool _initialized = false;
  // True while a start is under way; it goes back to false on success and on a failed connection
  // check.
  bool _initialProcess = false;
  bool _isBannerInitialized = false;
  // True from the launch of Preparation until its end, whatever the connection check answers in
  // between.
  bool _preparing = false;
  AdPacing _pacing;
  FullScreenPause _pause;

  std::unique_ptr<UMPController> _ump;
  std::unique_ptr<AdmobInterstitialController> _interstitial;
  std::unique_ptr<AdmobRewardedAds> _rewarded;
  std::unique_ptr<AdmobRewardedInterstitialAds> _rewardedInterstitial;
  std::unique_ptr<AdmobAppOpenAds> _appOpen;
  std::unique_ptr<AdmobBannerController> _banner;
  std::unique_ptr<AdmobImmersiveController> _immersive;
  engine::RoutineHandle _preinitCoroutine;
  // Handed out as weak copies to asynchronous callbacks. As the last non-static member it is
  // destroyed first, so they expire before the controllers go.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  // The surviving instance, against which Awake detects duplicates.
  static inline engine::Handle<AdmobController> _instance;
};

}  // namespace hc::ads::admob
