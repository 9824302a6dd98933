#pragma once
// Loads one in-game display ad of a given form and aspect ratio.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "game/ads/admob/AdRequest.h"
#include "game/ads/admob/IDisplayAd.h"

namespace hc::ads::admob {

class IDisplayAdLoader {
 public:
  virtual ~IDisplayAdLoader() = default;
  virtual void LoadAd(const AdRequest& request) = 0;

  engine::Signal<std::shared_ptr<IDisplayAd>> OnAdLoaded;
  engine::Signal<std::string> OnAdLoadFailed;
  engine::Signal<> OnAdClicked;
};

}  // namespace hc::ads::admob
