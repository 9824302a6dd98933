/*
 * Declares the owner of a single rewarded interstitial, which loads on construction and on
 * reconnect and is shown on request.
 */
#pragma once
// The rewarded interstitial: an ad the game offers on its own, announced by a short countdown the
// player may cancel. Idle without an ad unit id.
#include <memory>
#include <string>

#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/RewardedInterstitialCallbacks.h"
#include "game/ads/admob/FormatHooks.h"
#include "game/ads/admob/RewardedInterstitialAdsConfig.h"

namespace hc::ads {
class IAdsServiceHost;
}

namespace hc::ads::admob {

class IAdmobSdk;
class IFullScreenAd;

class AdmobRewardedInterstitialAds : public IInternetConnectionObserver {
 public:
  AdmobRewardedInterstitialAds(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks, std::string id,
                               RewardedInterstitialAdsConfig config);
  ~AdmobRewardedInterstitialAds() override;
  // Not copyable: load answers and ad handlers capture this, and a copy would share the ad and its
  // subscription ids.
  AdmobRewardedInterstitialAds(const AdmobRewardedInterstitialAds&) = delete;
  AdmobRewardedInterstitialAds& operator=(const AdmobRewardedInterstitialAds&) = delete;

  void ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks);
  // Tells only that an ad is held; CanShowAd may still refuse it when it is offered.
  bool IsLoaded() const { return static_cast<bool>(_ad); }
  void OnInternetConnected() override { Load(); }

 private:
  void Load();
  void Forget();
  void ShowLoaded(std::function<void()> userEarnedReward);

  IAdmobSdk& _sdk;
  IAdsServiceHost& _host;
  FormatHooks _hooks;
  std::string _id;
  RewardedInterstitialAdsConfig _config;
  std::shared_ptr<IFullScreenAd> _ad;
  // Subscription ids on the held ad's events, set back to 0 when it is dropped.
  int _opened = 0, _closed = 0, _failed = 0;
  bool _loading = false;
  // The one strong reference; load answers and the popup timer hold weak ones, which expire with
  // this object.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
