#pragma once
// The Yandex adapter's sticky banner on the offline network: the house strip, up once shown.
#include <memory>

#include "engine/core/Object.h"
#include "game/ads/offline/BannerStripView.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineYandexBanner : public yandex::IYandexBanner {
 public:
  OfflineYandexBanner(std::weak_ptr<OfflineAdNetwork> network, yandex::BannerAdSize size);
  ~OfflineYandexBanner() override;

  void LoadAd(const yandex::AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool IsOnScreen() const;

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  yandex::BannerAdSize _size;
  engine::Handle<BannerStripView> _strip;
  bool _shown = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::offline
