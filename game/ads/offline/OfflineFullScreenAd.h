#pragma once
// A loaded full-screen house ad for the AdMob adapter: it goes up once, raises opened, the reward
// when a rewarded one's count runs out, and closed when the player leaves it.
#include <memory>

#include "game/ads/admob/IFullScreenAd.h"
#include "game/ads/offline/FullScreenAdView.h"
#include "game/ads/offline/OfflineAdsConfig.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineFullScreenAd : public admob::IFullScreenAd,
                            public std::enable_shared_from_this<OfflineFullScreenAd> {
 public:
  OfflineFullScreenAd(std::weak_ptr<OfflineAdNetwork> network, FullScreenKind kind, int creative,
                      OfflineFormatSettings settings);

  bool CanShowAd() const override;
  void Show(std::function<void()> onUserEarnedReward) override;
  void Destroy() override { _destroyed = true; }

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  FullScreenKind _kind;
  int _creative;
  OfflineFormatSettings _settings;
  bool _used = false;
  bool _destroyed = false;
};

}  // namespace hc::ads::offline
