#pragma once
// The AdMob adapter's global settings. The ids are the offline network's house units; a phone build
// configures the real ones.
#include "game/ads/admob/AdmobIdsProperty.h"

namespace hc::ads::admob {

struct AdmobGlobalConfig {
  float timeBetweenAds = 20.0f;  // game seconds between two full-screen ads
  AdmobIdsProperty androidIds{
      ._bannerId = "house-banner",
      ._interId = "house-interstitial",
      ._startId = "house-interstitial-start",
      ._rewardId = "house-rewarded",
      ._rewardInterId = "house-rewarded-interstitial",
      ._openId = "house-app-open",
  };
  // Read by no one here: the adapter uses the Android ids on every platform.
  AdmobIdsProperty iosProperty;
};

}  // namespace hc::ads::admob
