/*
 * Declares an interstitial that can be shown once, guarded by two flags that are never reset. It
 * must be held by a shared_ptr, because Show calls shared_from_this, which otherwise throws
 * std::bad_weak_ptr.
 */
#pragma once
// An interstitial house ad for the Yandex adapter.
#include <memory>

#include "game/ads/offline/FullScreenAdView.h"
#include "game/ads/offline/OfflineAdsConfig.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineYandexInterstitial : public yandex::IYandexInterstitial,
                                  public std::enable_shared_from_this<OfflineYandexInterstitial> {
 public:
  OfflineYandexInterstitial(std::weak_ptr<OfflineAdNetwork> network, int creative,
                            OfflineFormatSettings settings);
  void Show() override;
  // Blocks a later Show; it does not take down an ad already on screen.
  void Destroy() override { _destroyed = true; }

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  int _creative;
  OfflineFormatSettings _settings;
  bool _used = false;
  bool _destroyed = false;
};

}  // namespace hc::ads::offline
