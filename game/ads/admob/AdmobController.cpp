/*
 * Starts the ad network once and then forwards each show call to the controller of its format.
 * Initialization leads to a connection check, a connected answer starts the Preparation routine,
 * and that routine waits for permission to load, brings the network up and creates the
 * controllers. Until then the controller pointers are null, so the forwarding methods do nothing
 * or answer with a fallback. The controllers reach the shared pacing, pause and enabled flag only
 * through Hooks. The network and the configs have to be set before Initialization.
 */
#include "game/ads/admob/AdmobController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/AdsToast.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/InternetConnectionMonitor.h"
#include "game/ads/PrivacyPolicy.h"
#include "game/ads/admob/AdmobAppOpenAds.h"
#include "game/ads/admob/AdmobBannerController.h"
#include "game/ads/admob/AdmobImmersiveController.h"
#include "game/ads/admob/AdmobInterstitialController.h"
#include "game/ads/admob/AdmobRewardedAds.h"
#include "game/ads/admob/AdmobRewardedInterstitialAds.h"
#include "game/ads/admob/IAdmobSdk.h"
#include "game/ads/admob/UMPController.h"

namespace hc::ads::admob {

AdmobController::AdmobController() = default;

AdmobController::~AdmobController() = default;

// Only the pacing follows a new config at once. The consent devices are read when _ump is created
// and the format settings in CreateControllers, so later changes to those do not reach what
// already exists.
void AdmobController::SetConfigs(AdmobConfigs configs) {
  _configs = std::move(configs);
  _pacing.SetTimeBetweenAds(_configs.global.timeBetweenAds);
}

void AdmobController::Awake() {
  // The first instance stays; a duplicate destroys its own game object before it can register or
  // be kept across scenes.
  if (AdmobController* other = _instance.Get(); other && other != this) {
    engine::GameObject::Destroy(&GetGameObject());
    return;
  }
  _instance.Reset(this);
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  _pacing.SetTimeBetweenAds(_configs.global.timeBetweenAds);
}

void AdmobController::Update() {
  _pacing.Update();
}

void AdmobController::OnDestroy() {
  // The monitor holds plain observer pointers, so the adapter and its controllers are unsubscribed
  // while those pointers are still valid.
  if (InternetConnectionMonitor* monitor = _monitor.Get()) {
    monitor->Unsubscribe(this);
    for (IInternetConnectionObserver* observer : std::initializer_list<IInternetConnectionObserver*>{
             _interstitial.get(), _rewarded.get(), _rewardedInterstitial.get(), _appOpen.get(), _banner.get(),
             _immersive.get()})
      if (observer) monitor->Unsubscribe(observer);
  }
  // Controllers go before the network they were loading from.
  _immersive.reset();
  _banner.reset();
  _appOpen.reset();
  _rewardedInterstitial.reset();
  _rewarded.reset();
  _interstitial.reset();
  _ump.reset();
  _pause.Release();
  *_alive = false;
  // Callbacks hold weak copies and test expired(), so it is replacing the token that silences
  // them, not the false written into the old one.
  _alive = std::make_shared<bool>(true);
}

float AdmobController::AdBannerHeight() const {
  // Before the banner exists this gives the configured default, the same value the banner
  // controller starts from.
  return _banner ? _banner->AdBannerHeight() : _configs.banner.DefaultBannerDpi;
}

bool AdmobController::CanChangePrivacyOptions() const {
  return _ump && _ump->CanChangePrivacyOptions();
}

void AdmobController::Initialization(AdsService& service, IAdsServiceHost& host) {
  _adsService = &service;
  _host = &host;
  Initialize();
}

void AdmobController::Initialize() {
  // A start that is running or finished is not repeated, and without a host there is nothing to
  // start with.
  if (_initialProcess || _initialized || !_host) return;
  if (!_sdk) {
    engine::Log::Error("ADS: the AdMob adapter has no network to start");
    return;
  }
  // Set before the check, whose answer may come later; a negative answer clears it so that
  // OnInternetConnected can try again.
  _initialProcess = true;
  if (!_ump)
    _ump = std::make_unique<UMPController>(_adsService, *this, *_host, _sdk->Consent(),
                                           _configs.consentTestDevices);
  if (!_monitor) _monitor.Reset(InternetConnectionMonitor::Current());
  // Subscribed before the result is known: after a failed check, the monitor's next connected
  // event is what restarts the initialization.
  if (InternetConnectionMonitor* monitor = _monitor.Get()) monitor->Subscribe(this);
  if (_adsService) _adsService->SetAdBannerHeight(_configs.banner.DefaultBannerDpi);
  InternetConnectionMonitor* monitor = _monitor.Get();
  if (!monitor) {
    // No monitor in this run: the network's own loads will tell whether it is reachable.
    OnConnectionChecked(ConnectionState::Connected);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  monitor->ForceConnectionCheck([this, alive](ConnectionState state) {
    if (!alive.expired()) OnConnectionChecked(state);
  });
}

void AdmobController::OnConnectionChecked(ConnectionState state) {
  if (state != ConnectionState::Connected || _initialized) {
    _initialProcess = false;
    return;
  }
  // The check can answer more than once, and a negative answer clears _initialProcess even while
  // Preparation runs. This flag is what keeps a second routine from starting.
  if (_preparing) return;
  _preparing = true;
  _initialProcess = true;  // a later "connected" of the same check carries on the start
  _preinitCoroutine = StartRoutine(Preparation());
}

void AdmobController::OnInternetConnected() {
  if (!_initialized) Initialize();
}

engine::Routine AdmobController::Preparation() {
  engine::Log::Info("PREINIT ADMOB");
  co_await engine::NextFrame{};
  _isWaitInitialized = true;
  OnWaitInitialized.Emit();
  // Without a predicate this waits frame after frame until SetFuncContinueLoad supplies one. A
  // predicate that is already true ends the loop without costing a frame.
  while (_isWaitInitialized) {
    if (_isCanContinueLoadFunc) _isWaitInitialized = !_isCanContinueLoadFunc();
    if (_isWaitInitialized) co_await engine::NextFrame{};
  }
  // Shared with the network's callback, which may come after this routine was stopped.
  auto sdkReady = std::make_shared<bool>(false);
  std::weak_ptr<bool> alive = _alive;
  _sdk->Initialize([this, alive, sdkReady] {
    // The weak token guards the members used below, since the answer may arrive after OnDestroy.
    if (alive.expired()) return;
    _sdk->InitializeDisplayAds();
    *sdkReady = true;
  });
  // The network answers when it is up; the controllers load nothing before that.
  while (!*sdkReady) co_await engine::NextFrame{};
  _sdk->InitializeMediation();
  CreateControllers();
  if (InternetConnectionMonitor* monitor = _monitor.Get())
    for (IInternetConnectionObserver* observer : std::initializer_list<IInternetConnectionObserver*>{
             _interstitial.get(), _rewarded.get(), _rewardedInterstitial.get(), _appOpen.get(), _banner.get(),
             _immersive.get()})
      monitor->Subscribe(observer);
  // Set only after the controllers exist and are subscribed, so Initialized() being true means
  // show calls have a controller to go to.
  _initialized = true;
  _initialProcess = false;
  _preparing = false;
  engine::Log::Info("Ads Admob Initialized");
}

FormatHooks AdmobController::Hooks() {
  // The hooks keep a handle, not a plain pointer. Once the adapter is gone, isEnabled answers
  // false, isBlocked answers true and the other two callbacks do nothing, so a controller that
  // asks late shows no ad.
  engine::Handle<AdmobController> self(this);
  return {
      .makeRequest = [] { return AdRequest{}; },
      .isEnabled = [self] { return self && self.Get()->_isEnabled; },
      .isBlocked = [self] { return !self || self.Get()->IsBlocked(); },
      .setShowing =
          [self](bool showing) {
            if (AdmobController* live = self.Get()) live->SetShowing(showing);
          },
      .anyVideoShown =
          [self] {
            if (AdmobController* live = self.Get()) live->AnyVideoShown();
          },
  };
}

void AdmobController::CreateControllers() {
  // Read before any controller is built: the banner controller asks isEnabled in its constructor
  // and requests its ad straight away.
  _isEnabled = !AdsStaticData::AdsDisabled();
  const AdmobIdsProperty& ids = _configs.global.androidIds;
  _interstitial = std::make_unique<AdmobInterstitialController>(*_sdk, Hooks(), ids._interId, ids._startId);
  _rewarded = std::make_unique<AdmobRewardedAds>(*_sdk, *_host, Hooks(), ids._rewardId, _configs.rewarded);
  _rewardedInterstitial = std::make_unique<AdmobRewardedInterstitialAds>(
      *_sdk, *_host, Hooks(), ids._rewardInterId, _configs.rewardedInterstitial);
  _appOpen = std::make_unique<AdmobAppOpenAds>(*_sdk, Hooks(), ids._openId, _configs.appOpen);
  AdsService* service = _adsService;
  // The banner's height callback may outlive the service, so it looks the service up through a
  // handle on each call.
  engine::Handle<AdsService> serviceHandle(service);
  _banner = std::make_unique<AdmobBannerController>(*_sdk, *_host, Hooks(), ids._bannerId, _configs.banner,
                                                    [serviceHandle](float height) {
                                                      if (AdsService* s = serviceHandle.Get())
                                                        s->SetAdBannerHeight(height);
                                                    });
  _immersive = std::make_unique<AdmobImmersiveController>(*_sdk, *_host, Hooks(), _configs.immersive);
  if (AdsService* s = serviceHandle.Get()) s->SetCompleteBannerInitialized();
  _isBannerInitialized = true;
}

void AdmobController::SetShowing(bool showing) {
  // The flag and the game's pause change together, so IsShowing agrees with the pause requested
  // for an ad.
  _isShowing = showing;
  _pause.Set(*this, showing);
}

void AdmobController::AnyVideoShown() {
  // One finished ad of any format counts for the pacing shared by all of them; then the game's
  // pause is lifted.
  _pacing.OnAdShown();
  SetShowing(false);
}

void AdmobController::ShowInterstitial(InterstitialType type) {
  if (_interstitial) _interstitial->Show(type);
}

void AdmobController::ShowRewardedVideo(RewardedVideoCallbacks callbacks) {
  if (_rewarded) {
    _rewarded->ShowRewardedVideo(std::move(callbacks));
    return;
  }
  // Not started yet: the caller still hears its one answer.
  AdsToast::ShowKey(_configs.rewarded.msgError);
  // onAnyResult runs before onFailed, and either may be empty.
  if (callbacks.onAnyResult) callbacks.onAnyResult();
  if (callbacks.onFailed) callbacks.onFailed();
}

void AdmobController::PrivacyPolicy(const std::string& policyUrl) {
  // The consent form has priority; the policy page opens only when there are no privacy options to
  // change, and an empty URL falls back to the default one.
  if (CanChangePrivacyOptions()) {
    _ump->ShowPrivacyOptionsForm();
    return;
  }
  ads::PrivacyPolicy::Open(policyUrl.empty() ? ads::PrivacyPolicy::DefaultUrl() : policyUrl);
}

bool AdmobController::ShowImmersive(const ImmersiveShowRequest& request) {
  // False both before the controller exists and when the controller itself reports that nothing
  // was shown.
  return _immersive && _immersive->Show(request);
}

void AdmobController::RequestImmersive(int index, ImmersiveAdType type, std::function<void()> onLoaded) {
  if (_immersive) _immersive->RequestImmersive(index, type, std::move(onLoaded));
}

void AdmobController::HideImmersive(int index, bool isForce) {
  if (_immersive) _immersive->HideImmersive(index, isForce);
}

void AdmobController::HideAllImmersive(bool isForce) {
  if (_immersive) _immersive->HideAllImmersive(isForce);
}

AdmobImmersive* AdmobController::GetAdmobImmersive(int index) {
  return _immersive ? _immersive->Get(index) : nullptr;
}

void AdmobController::ShowAppOpenAds() {
  if (_appOpen) _appOpen->ShowAdIfAvailable();
}

void AdmobController::ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks) {
  if (_rewardedInterstitial) _rewardedInterstitial->ShowRewardedInterstitialAd(std::move(callbacks));
}

void AdmobController::OnAdsDisabled() {
  // Cleared first so that every hook already answers "disabled" during the removal below. A later
  // reconnection still calls the banner's Request, which then stops at that hook.
  _isEnabled = false;
  if (_banner) _banner->RemoveBanner();
  if (_immersive) _immersive->HideAllImmersive(true);
}

void AdmobController::SetAdBannerHeight(float height) {
  // The value passes through the banner's own height rule and returns to the service through the
  // callback given in CreateControllers.
  if (_banner) _banner->SetAdBannerHeight(height);
}

}  // namespace hc::ads::admob
