/*
 * Declares the controller that takes a rewarded request from load to result. Its routines run on
 * the host and can outlast it, so they carry a weak pointer to _alive and check it after waiting.
 */
#pragma once
// The rewarded video on the Yandex network. Closing it before the reward gives Failed: this
// network has no "skipped".
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/ads/RewardedRequest.h"
#include "game/ads/yandex/YandexConfigs.h"
#include "game/ads/yandex/YandexHooks.h"

namespace hc::ads {
class IAdsServiceHost;
}

namespace hc::ads::yandex {

class IYandexSdk;
class IYandexRewardedAd;
class IYandexRewardedLoader;

class YandexAdsRewardedController {
 public:
  static constexpr float kRetrySeconds = 2.0f;

  YandexAdsRewardedController(IYandexSdk& sdk, IAdsServiceHost& host, YandexHooks hooks, std::string id,
                              YandexRewardedAdsConfig config);
  ~YandexAdsRewardedController();
  YandexAdsRewardedController(const YandexAdsRewardedController&) = delete;
  YandexAdsRewardedController& operator=(const YandexAdsRewardedController&) = delete;

  void Request();
  void ShowRewardedVideo(RewardedVideoCallbacks callbacks);
  // Stays true while the video is on screen, until Forget releases it.
  bool IsLoaded() const { return static_cast<bool>(_video); }
  bool IsPending() const { return _request.IsPending(); }

 private:
  void Forget();
  void OnDismissed();
  void Deliver(ShowResult result);
  engine::Routine DeliverNextFrame(ShowResult result, std::weak_ptr<bool> alive);
  engine::Routine ReloadLater(std::weak_ptr<bool> alive);

  IYandexSdk& _sdk;
  // Must outlive this controller, whose destructor calls it to stop the retry.
  IAdsServiceHost& _host;
  YandexHooks _hooks;
  std::string _id;
  YandexRewardedAdsConfig _config;
  std::shared_ptr<IYandexRewardedAd> _video;
  std::unique_ptr<IYandexRewardedLoader> _loader;
  // True from the start of a load until its answer, success or failure.
  bool _loading = false;
  bool _shown = false;
  RewardedRequest _request;
  bool _wasCurrentVideoRewarded = false;
  engine::RoutineHandle _delayedReload;
  // The only owning pointer; routines get weak copies, which expire when the controller is
  // destroyed. The value itself is never read.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::yandex
