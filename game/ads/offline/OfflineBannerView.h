#pragma once
// The AdMob adapter's banner view on the offline network: the house strip at the bottom.
#include <memory>

#include "engine/core/Object.h"
#include "game/ads/admob/IBannerView.h"
#include "game/ads/offline/BannerStripView.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineBannerView : public admob::IBannerView {
 public:
  OfflineBannerView(std::weak_ptr<OfflineAdNetwork> network, float heightDp);
  ~OfflineBannerView() override;

  void LoadAd(const admob::AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  float GetHeightInPixels() const override;
  bool IsOnScreen() const;

 private:
  std::weak_ptr<OfflineAdNetwork> _network;
  float _heightDp;
  engine::Handle<BannerStripView> _strip;
  bool _hidden = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::offline
