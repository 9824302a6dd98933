#pragma once
// A rewarded house video for the Yandex adapter: it pays when its count runs out.
#include <memory>

#include "game/ads/offline/FullScreenAdView.h"
#include "game/ads/offline/OfflineAdsConfig.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineYandexRewardedAd : public yandex::IYandexRewardedAd,
                                public std::enable_shared_from_this<OfflineYandexRewardedAd> {
 public:
  OfflineYandexRewardedAd(std::weak_ptr<OfflineAdNetwork> network, int creative,
                          OfflineFormatSettings settings);
  void Show() override;
  void Destroy() override { _destroyed = true; }

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  int _creative;
  OfflineFormatSettings _settings;
  bool _used = false;
  bool _destroyed = false;
};

}  // namespace hc::ads::offline
