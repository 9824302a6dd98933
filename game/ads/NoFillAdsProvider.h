#pragma once
// The provider until the offline ad network serves house ads: it starts, and then has nothing to
// fill any request with, as a network does when no advertiser bids. Every show fails at once, so
// callers take their no-ad path rather than being told an ad ran.
#include "game/ads/IAdsProvider.h"

namespace hc::ads {

class NoFillAdsProvider : public IAdsProvider {
 public:
  void Initialize(std::function<void(bool ok)> done) override;
  bool IsInitialized() const override { return _initialized; }
  bool IsReady(AdFormat /*format*/) const override { return false; }
  void Show(AdFormat format, std::function<void(ShowResult)> closed) override;
  void OnAdsDisabled() override {}

 private:
  bool _initialized = false;
};

}  // namespace hc::ads
