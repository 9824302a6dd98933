#pragma once
// A Yandex loader on the offline network: answers one load after the format's latency with an ad,
// or with "No fill.". A loader dropped before it answers never answers.
#include <memory>
#include <utility>

#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::offline {

// `Loader` is the port's loader interface, `Ad` the house ad it hands out.
template <class Loader, class Ad>
class OfflineYandexLoader : public Loader {
 public:
  OfflineYandexLoader(std::weak_ptr<OfflineAdNetwork> network,
                      const OfflineFormatSettings OfflineAdsConfig::*format)
      : _network(std::move(network)), _format(format) {}

  void LoadAd(const yandex::AdRequestConfiguration& /*configuration*/) override {
    auto network = _network.lock();
    if (!network) return;
    std::weak_ptr<bool> alive = _alive;
    network->After((network->Config().*_format).latency, [this, alive] {
      auto live = _network.lock();
      if (alive.expired() || !live) return;
      const OfflineFormatSettings& settings = live->Config().*_format;
      if (!live->Fills(settings)) {
        this->OnAdFailedToLoad.Emit(OfflineAdNetwork::kNoFill);
        return;
      }
      this->OnAdLoaded.Emit(std::make_shared<Ad>(_network, live->NextCreative(), settings));
    });
  }

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  const OfflineFormatSettings OfflineAdsConfig::*_format;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::offline
