#pragma once
#include <string>

#include "game/ads/TextLocalizationKeys.h"

namespace hc::ads::admob {

struct RewardedInterstitialAdsConfig {
  int popupTimeToShow = 5;  // seconds of countdown before the ad
  TextLocalizationKeys popupLocalizationKeys;
  std::string popupPrefab = "RewardedInterAdPopup";  // template name
};

}  // namespace hc::ads::admob
