#pragma once
// Everything the AdMob adapter is configured with.
#include <string>
#include <vector>

#include "game/ads/BannerConfig.h"
#include "game/ads/admob/AdmobGlobalConfig.h"
#include "game/ads/admob/AppOpenAdsConfig.h"
#include "game/ads/admob/ImmersiveConfig.h"
#include "game/ads/admob/RewardedAdsConfig.h"
#include "game/ads/admob/RewardedInterstitialAdsConfig.h"

namespace hc::ads::admob {

struct AdmobConfigs {
  AdmobGlobalConfig global;
  RewardedAdsConfig rewarded;
  RewardedInterstitialAdsConfig rewardedInterstitial;
  AppOpenAdsConfig appOpen;
  BannerConfig banner;
  ImmersiveConfig immersive;
  // Devices debug builds treat as being in the European Economic Area, where consent is asked.
  std::vector<std::string> consentTestDevices;
};

}  // namespace hc::ads::admob
