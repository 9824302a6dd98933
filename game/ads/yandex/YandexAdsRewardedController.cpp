/*
 * Loads one rewarded video at a time, shows it for one pending request and delivers the result.
 * The reward signal only sets a flag; the dismissal turns that flag into Finished or Failed and
 * delivers it a frame later. Every delivery is followed by a new load unless the controller is
 * gone, and a failed load is retried after a delay. The loading and shown flags keep these paths
 * from starting a second load or dropping a video on screen.
 */
#include "game/ads/yandex/YandexAdsRewardedController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::yandex {

YandexAdsRewardedController::YandexAdsRewardedController(IYandexSdk& sdk, IAdsServiceHost& host,
                                                         YandexHooks hooks, std::string id,
                                                         YandexRewardedAdsConfig config)
    : _sdk(sdk), _host(host), _hooks(std::move(hooks)), _id(std::move(id)), _config(std::move(config)) {
  Request();
}

YandexAdsRewardedController::~YandexAdsRewardedController() {
  // Only the retry is stopped by its handle. A delivery still waiting for its frame finds _alive
  // expired and ends by itself.
  _host.StopHostRoutine(_delayedReload);
  Forget();
}

void YandexAdsRewardedController::Forget() {
  if (_video) {
    _video->OnAdShown.DisconnectAll();
    _video->OnAdDismissed.DisconnectAll();
    _video->OnRewarded.DisconnectAll();
    _video->OnAdImpression.DisconnectAll();
    _video->OnAdFailedToShow.DisconnectAll();
    _video->Destroy();
  }
  _video.reset();
  // Clearing this reopens Request, which refuses to run while a video is shown.
  _shown = false;
}

void YandexAdsRewardedController::Request() {
  if (_id.empty() || _loading || _shown) return;
  Forget();
  _loader = _sdk.CreateRewardedLoader();
  if (!_loader) return;
  // Set before LoadAd, because an answer given inside that call clears it again.
  _loading = true;
  _loader->OnAdLoaded.Connect([this](std::shared_ptr<IYandexRewardedAd> video) {
    _loading = false;
    if (!video) return;
    engine::Log::Info("ADS: Rewarded ad LOADED");
    Forget();
    _video = std::move(video);
  });
  _loader->OnAdFailedToLoad.Connect([this](const std::string& message) {
    _loading = false;
    engine::Log::Error("ADS: Rewarded ad failed to load with error: " + message);
    // At most one retry waits at a time, however many loads fail meanwhile.
    if (!_host.IsHostRoutineRunning(_delayedReload))
      _delayedReload = _host.StartHostRoutine(ReloadLater(_alive));
  });
  _loader->LoadAd(AdRequestConfiguration{_id});
}

engine::Routine YandexAdsRewardedController::ReloadLater(std::weak_ptr<bool> alive) {
  // Waits in real time, so a stopped game clock does not hold up the retry. The weak pointer is
  // checked before any member is touched.
  co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  if (alive.expired()) co_return;
  Request();
}

void YandexAdsRewardedController::ShowRewardedVideo(RewardedVideoCallbacks callbacks) {
  engine::Log::Error(fmt::format("ShowRewardedVideo {0}", _request.IsPending() ? "True" : "False"));
  if (!_request.Begin(std::move(callbacks))) return;
  // With no video ready the request fails at once, and the Request inside Deliver tries to load
  // one for next time.
  if (!_video || _shown) {
    Deliver(ShowResult::Failed);
    return;
  }
  _shown = true;
  _video->OnAdShown.Connect([this] {
    engine::Log::Info("ADS: Rewarded ad SHOWN");
    if (_hooks.setShowing) _hooks.setShowing(true);
    _wasCurrentVideoRewarded = false;
  });
  _video->OnAdImpression.Connect([] { engine::Log::Info("ADS: Rewarded ad IMPRESSION"); });
  _video->OnRewarded.Connect([this] {
    engine::Log::Info("ADS: Rewarded ad REWARDED");
    _wasCurrentVideoRewarded = true;
  });
  _video->OnAdDismissed.Connect([this] { OnDismissed(); });
  _video->OnAdFailedToShow.Connect([this](const std::string& message) {
    engine::Log::Error("ADS: Rewarded ad failed to show: " + message);
    // No video went up: the request fails now rather than staying pending for ever.
    if (_hooks.setShowing) _hooks.setShowing(false);
    _wasCurrentVideoRewarded = false;
    // Forget comes before Deliver: while _shown is still set, the reload at the end of Deliver
    // would be refused.
    Forget();
    Deliver(ShowResult::Failed);
  });
  _video->Show();
}

void YandexAdsRewardedController::OnDismissed() {
  engine::Log::Info("ADS: Rewarded ad DISMISSED");
  if (_hooks.setShowing) _hooks.setShowing(false);
  // The result is read before the flag is cleared for the next video: a reward followed by the
  // dismissal gives Finished, a dismissal alone gives Failed.
  const ShowResult result = _wasCurrentVideoRewarded ? ShowResult::Finished : ShowResult::Failed;
  _wasCurrentVideoRewarded = false;
  Forget();
  _host.StartHostRoutine(DeliverNextFrame(result, _alive));
}

engine::Routine YandexAdsRewardedController::DeliverNextFrame(ShowResult result, std::weak_ptr<bool> alive) {
  co_await engine::NextFrame{};
  if (alive.expired()) co_return;
  Deliver(result);
}

void YandexAdsRewardedController::Deliver(ShowResult result) {
  // The callbacks run inside the next call and may destroy this controller. The local weak pointer
  // survives that and shows whether members can still be used.
  std::weak_ptr<bool> alive = _alive;
  _request.Deliver(result, _config, _hooks.anyVideoShown);
  if (alive.expired()) return;
  Request();
}

}  // namespace hc::ads::yandex
