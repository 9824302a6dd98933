#pragma once
// Loads one in-game display ad from the offline network.
#include <memory>

#include "game/ads/admob/IDisplayAdLoader.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineDisplayAdLoader : public admob::IDisplayAdLoader {
 public:
  OfflineDisplayAdLoader(std::weak_ptr<OfflineAdNetwork> network, int ratioWidth, int ratioHeight);
  void LoadAd(const admob::AdRequest& request) override;

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  int _ratioWidth, _ratioHeight;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::offline
