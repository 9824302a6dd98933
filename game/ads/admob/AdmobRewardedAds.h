#pragma once
// The rewarded video. One is kept loaded; a failed load is tried again after 2 s of real time. An
// accepted request hears one outcome, a frame after the video closes: Finished when the player
// earned the reward, Skipped when they closed it before; Failed when nothing could be shown.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/RewardedRequest.h"
#include "game/ads/admob/FormatHooks.h"
#include "game/ads/admob/RewardedAdsConfig.h"

namespace hc::ads {
class IAdsServiceHost;
}

namespace hc::ads::admob {

class IAdmobSdk;
class IFullScreenAd;

class AdmobRewardedAds : public IInternetConnectionObserver {
 public:
  static constexpr float kRetrySeconds = 2.0f;

  AdmobRewardedAds(IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks, std::string id,
                   RewardedAdsConfig config);
  ~AdmobRewardedAds() override;
  AdmobRewardedAds(const AdmobRewardedAds&) = delete;
  AdmobRewardedAds& operator=(const AdmobRewardedAds&) = delete;

  void Request();
  void ShowRewardedVideo(RewardedVideoCallbacks callbacks);
  bool IsLoaded() const { return static_cast<bool>(_video); }
  bool IsPending() const { return _request.IsPending(); }
  void OnInternetConnected() override { Request(); }

 private:
  void OnOpened();
  void OnClosed();
  void OnFailedToPresent(const std::string& message);
  void Forget();
  void Deliver(ShowResult result);
  engine::Routine DeliverNextFrame(ShowResult result, std::weak_ptr<bool> alive);
  engine::Routine ReloadLater(std::weak_ptr<bool> alive);

  IAdmobSdk& _sdk;
  IAdsServiceHost& _host;
  FormatHooks _hooks;
  std::string _id;
  RewardedAdsConfig _config;
  std::shared_ptr<IFullScreenAd> _video;
  int _opened = 0, _closed = 0, _failed = 0;
  bool _loading = false;
  bool _shown = false;  // the held video went up; it can't be shown again
  RewardedRequest _request;
  bool _wasCurrentVideoRewarded = false;
  int _showing = 0;
  engine::RoutineHandle _delayedReload;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
