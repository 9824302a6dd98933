#pragma once
// The network's banner view, anchored at the bottom of the screen.
#include <string>

#include "engine/core/Signal.h"
#include "game/ads/admob/AdRequest.h"

namespace hc::ads::admob {

class IBannerView {
 public:
  virtual ~IBannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float GetHeightInPixels() const = 0;

  engine::Signal<> OnBannerAdLoaded;
  engine::Signal<std::string> OnBannerAdLoadFailed;
};

}  // namespace hc::ads::admob
