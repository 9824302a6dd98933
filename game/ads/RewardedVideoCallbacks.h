#pragma once
// What a rewarded video's caller hears: onAnyResult first whatever the outcome, then exactly one
// of the others. Any may be left empty.
#include <functional>

namespace hc::ads {

struct RewardedVideoCallbacks {
  std::function<void()> onAnyResult = nullptr;
  std::function<void()> onSuccess = nullptr;  // grants the reward
  std::function<void()> onFailed = nullptr;
  std::function<void()> onSkipped = nullptr;
};

}  // namespace hc::ads
