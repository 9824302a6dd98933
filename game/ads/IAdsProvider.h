#pragma once
// The contract between the advertising service and an ad network's adapter. The service owns no ad
// logic and forwards every call here; the AdMob adapter serves every language but Russian, the
// Yandex adapter Russian. A format the adapter lacks (or has not created yet) answers with nothing
// shown (false, null), except the rewarded video, which always answers its caller.
#include <functional>
#include <string>

#include "game/ads/ImmersiveAdType.h"
#include "game/ads/ImmersiveShowRequest.h"
#include "game/ads/InterstitialType.h"
#include "game/ads/RewardedInterstitialCallbacks.h"
#include "game/ads/RewardedVideoCallbacks.h"

namespace hc::ads {

class AdsService;
class IAdsServiceHost;

namespace admob {
class AdmobImmersive;
}

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;

  virtual bool Initialized() const = 0;
  virtual bool IsShowing() const = 0;
  virtual bool IsBannerInitialized() const = 0;
  virtual float AdBannerHeight() const = 0;
  virtual bool InitialProcess() const = 0;
  virtual bool CanChangePrivacyOptions() const = 0;
  virtual bool SupportImmersiveController() const = 0;

  // Starts the network; a call while a start runs, or after one succeeded, is ignored.
  virtual void Initialization(AdsService& service, IAdsServiceHost& host) = 0;
  virtual void ShowInterstitial(InterstitialType type) = 0;
  // Exactly one outcome per accepted request; a request while one is pending is ignored.
  virtual void ShowRewardedVideo(RewardedVideoCallbacks callbacks) = 0;
  virtual void PrivacyPolicy(const std::string& policyUrl) = 0;

  virtual bool ShowImmersive(const ImmersiveShowRequest& request) = 0;
  virtual bool CheckImmersiveController() const = 0;
  virtual void RequestImmersive(int index, ImmersiveAdType type, std::function<void()> onLoaded) = 0;
  virtual void HideImmersive(int index, bool isForce) = 0;
  virtual void HideAllImmersive(bool isForce) = 0;
  virtual admob::AdmobImmersive* GetAdmobImmersive(int index) = 0;

  virtual void ShowAppOpenAds() = 0;
  virtual void ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks) = 0;

  // Banner and display ads go for the rest of the run; rewarded videos stay.
  virtual void OnAdsDisabled() = 0;
  virtual void SetAdBannerHeight(float height) = 0;
};

}  // namespace hc::ads
