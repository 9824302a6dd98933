#pragma once
// A loaded full-screen ad of the network: interstitial, rewarded video, rewarded interstitial or
// app-open ad. It shows once; the adapter destroys it and loads the next. An implementation keeps
// the ad alive while it raises the ad's events: a handler may drop the adapter's last reference.
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace hc::ads::admob {

class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;
  virtual bool CanShowAd() const = 0;
  // `onUserEarnedReward` is heard by the rewarded formats when the player has earned the reward;
  // the others never call it.
  virtual void Show(std::function<void()> onUserEarnedReward = {}) = 0;
  virtual void Destroy() = 0;

  engine::Signal<> OnAdFullScreenContentOpened;
  engine::Signal<> OnAdFullScreenContentClosed;
  // The ad could not be put on the screen, with the network's message.
  engine::Signal<std::string> OnAdFullScreenContentFailed;
};

}  // namespace hc::ads::admob
