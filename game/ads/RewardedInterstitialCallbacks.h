#pragma once
// What the caller of a rewarded interstitial hears: exactly one of these, or nothing when ads are
// switched off or paused.
#include <functional>

namespace hc::ads {

struct RewardedInterstitialCallbacks {
  std::function<void()> userEarnedReward = nullptr;
  std::function<void()> userCanceledAd = nullptr;  // the player cancelled the countdown before the ad
  std::function<void()> adNotAvailable = nullptr;
};

}  // namespace hc::ads
