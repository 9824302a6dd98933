/*
 * Holds one rewarded interstitial and offers it through a popup whose finished countdown starts
 * the ad. Load replaces the held ad, and runs at construction, after a close, after a failed
 * showing and when the connection returns. The ad is tested twice, before the popup and again in
 * ShowLoaded, because it may be replaced while the countdown runs.
 */
#include "game/ads/admob/AdmobRewardedInterstitialAds.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/RewardedInterAdPopup.h"
#include "game/ads/admob/IAdmobSdk.h"

namespace hc::ads::admob {

AdmobRewardedInterstitialAds::AdmobRewardedInterstitialAds(IAdmobSdk& sdk, IAdsServiceHost& host,
                                                           FormatHooks hooks, std::string id,
                                                           RewardedInterstitialAdsConfig config)
    : _sdk(sdk), _host(host), _hooks(std::move(hooks)), _id(std::move(id)), _config(std::move(config)) {
  if (_id.empty()) {
    engine::Log::Error("Admob Rewarded Interstitial Ad: ad id is null or empty");
    return;
  }
  Load();
}

AdmobRewardedInterstitialAds::~AdmobRewardedInterstitialAds() {
  Forget();
}

void AdmobRewardedInterstitialAds::Forget() {
  if (_ad) {
    _ad->OnAdFullScreenContentOpened.Disconnect(_opened);
    _ad->OnAdFullScreenContentClosed.Disconnect(_closed);
    _ad->OnAdFullScreenContentFailed.Disconnect(_failed);
    _ad->Destroy();
  }
  _ad.reset();
  _opened = _closed = _failed = 0;
}

void AdmobRewardedInterstitialAds::Load() {
  // The id check also keeps reconnects without effect when no ad unit was given.
  if (_id.empty() || _loading) return;
  // The old ad goes before the new one is asked for, so nothing is held until an answer brings an
  // ad.
  Forget();
  _loading = true;
  std::weak_ptr<bool> alive = _alive;
  _sdk.LoadRewardedInterstitial(
      _id, _hooks.makeRequest ? _hooks.makeRequest() : AdRequest{},
      [this, alive](std::shared_ptr<IFullScreenAd> ad, std::optional<std::string> error) {
        if (alive.expired()) return;
        // Reset on every answer, failed ones included, or no later Load would get past its first
        // line.
        _loading = false;
        if (error) {
          engine::Log::Error("Rewarded interstitial ad failed to load with error: " + *error);
          return;
        }
        if (!ad) {
          engine::Log::Error("Rewarded interstitial ad failed to load.");
          return;
        }
        _ad = std::move(ad);
        _failed = _ad->OnAdFullScreenContentFailed.Connect([this](const std::string& message) {
          engine::Log::Error("Rewarded interstitial ad has failed to present: " + message);
          // ShowLoaded raised the flag before the ad was up, so a failed showing has to lower it
          // again.
          if (_hooks.setShowing) _hooks.setShowing(false);
          Load();
        });
        // Only logs, since ShowLoaded has already raised the showing flag.
        _opened = _ad->OnAdFullScreenContentOpened.Connect(
            [] { engine::Log::Info("Rewarded interstitial ad did present."); });
        _closed = _ad->OnAdFullScreenContentClosed.Connect([this] {
          Load();
          if (_hooks.anyVideoShown) _hooks.anyVideoShown();
          if (_hooks.setShowing) _hooks.setShowing(false);
          engine::Log::Info("Rewarded interstitial ad did dismiss.");
        });
      });
}

void AdmobRewardedInterstitialAds::ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks) {
  // Disabled or blocked ads end the call without any callback; adNotAvailable is called only when
  // no ad is held or the held one can't be shown.
  if (_hooks.isEnabled && !_hooks.isEnabled()) return;
  if (_hooks.isBlocked && _hooks.isBlocked()) return;
  if (!_ad || !_ad->CanShowAd()) {
    if (callbacks.adNotAvailable) callbacks.adNotAvailable();
    return;
  }
  engine::GameObject* object = _host.InstantiateTemplate(_config.popupPrefab, nullptr);
  // Covers both a template that gave no object and an object without the popup component; either
  // way popup is null.
  RewardedInterAdPopup* popup = object ? object->GetComponentInChildren<RewardedInterAdPopup>() : nullptr;
  if (!popup) {
    // Without its countdown the offer still stands: the ad is shown straight away.
    ShowLoaded(std::move(callbacks.userEarnedReward));
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  // The timer handler keeps its own copy of the reward callback, because callbacks ends with this
  // call while the countdown goes on. The weak pointer guards against the controller being
  // destroyed meanwhile.
  popup
      ->OnTimerComplete([this, alive, earned = callbacks.userEarnedReward] {
        if (!alive.expired()) ShowLoaded(earned);
      })
      .OnPopupCanceled(callbacks.userCanceledAd)
      .Init(_config.popupLocalizationKeys, _config.popupTimeToShow);
}

void AdmobRewardedInterstitialAds::ShowLoaded(std::function<void()> userEarnedReward) {
  // If a reconnect during the countdown made Load drop the ad, nothing is shown and the reward
  // callback is never called.
  if (!_ad || !_ad->CanShowAd()) return;
  if (_hooks.setShowing) _hooks.setShowing(true);
  _ad->Show(std::move(userEarnedReward));
}

}  // namespace hc::ads::admob
