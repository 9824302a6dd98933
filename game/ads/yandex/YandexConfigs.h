#pragma once
// Everything the Yandex adapter is configured with.
#include "game/ads/BannerConfig.h"
#include "game/ads/RewardedMessages.h"
#include "game/ads/yandex/YandexGlobalConfig.h"

namespace hc::ads::yandex {

using YandexRewardedAdsConfig = RewardedMessages;

struct YandexConfigs {
  YandexGlobalConfig global;
  YandexRewardedAdsConfig rewarded;
  BannerConfig banner;
};

}  // namespace hc::ads::yandex
