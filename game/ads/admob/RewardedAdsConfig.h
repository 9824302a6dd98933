#pragma once
#include "game/ads/RewardedMessages.h"

namespace hc::ads::admob {

// Text keys of the rewarded video's skip and error toasts.
using RewardedAdsConfig = RewardedMessages;

}  // namespace hc::ads::admob
