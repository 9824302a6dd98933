#pragma once
// The one door to advertising. It owns no ad logic: it starts the ad provider, forwards requests
// to it and hands the outcome back to the caller, so a rewarded video that did not run is reported
// as failed or skipped, never as earned. It also holds the run's "ads disabled" switch and the
// banner's height, which the layout listens to.
//
// The provider is the local no-fill one unless another was set before first use (tests, a network
// adapter).
#include <memory>

#include "engine/core/Signal.h"
#include "game/ads/InterstitialType.h"
#include "game/ads/RewardedVideoCallbacks.h"
#include "game/base/Singleton.h"

namespace hc::ads {

class IAdsProvider;
enum class ShowResult : int;

class AdsService : public base::Singleton<AdsService> {
 public:
  AdsService();
  ~AdsService() override;

  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }

  void SetProvider(std::unique_ptr<IAdsProvider> provider);

  // Starts the provider. Called at every start; ignored while a start runs or after one succeeded,
  // so only a failed start is tried again.
  void ManualInitialization();
  bool IsInitialized() const;
  bool InitialProcess() const { return _initialProcess; }
  // The run's start interstitial has had its turn (shown or passed over); at most one per run.
  bool IsStartShow() const { return _isStartShow; }
  void SetIsStartShow(bool value) { _isStartShow = value; }

  // Permanent for the run: no interstitial is shown any more; rewarded videos still are.
  void DisableAds();
  bool IsAdsDisabled() const { return _adsDisabled; }

  // Shows the interstitial when one is loaded; otherwise logs and shows nothing.
  void ShowInterstitial(InterstitialType type);
  // A request made while another rewarded video is pending is ignored: no callback fires.
  void ShowRewardedVideo(RewardedVideoCallbacks callbacks);
  bool IsRewardedVideoPending() const { return _rewardedPending; }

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
  IAdsProvider& Provider();
  static void Deliver(ShowResult result, const RewardedVideoCallbacks& callbacks);

  std::unique_ptr<IAdsProvider> _provider;
  bool _initialProcess = false;
  bool _rewardedPending = false;
  bool _isStartShow = false;
  bool _adsDisabled = false;
  float _bannerHeight = 0.0f;
  engine::Signal<float> _bannerHeightChanged;
};

}  // namespace hc::ads
