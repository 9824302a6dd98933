#pragma once
// How the offline ad network behaves: per format, how long a load takes (real seconds), how many
// loads find an ad and how many shows fail to present; how long a rewarded video runs. Read from
// content/ads/offline.json; a value out of its range refuses the whole file, like any content.
#include <nlohmann/json_fwd.hpp>

namespace hc::ads::offline {

struct OfflineFormatSettings {
  float latency = 0.5f;        // real seconds before a load is answered
  float fill = 1.0f;           // share of loads that get an ad, [0, 1]
  float failToPresent = 0.0f;  // share of shows that fail to go up, [0, 1]
};

struct OfflineAdsConfig {
  float initLatency = 0.3f;             // real seconds the network takes to start
  float rewardedSeconds = 15.0f;        // length of a rewarded video
  float interstitialCloseAfter = 3.0f;  // seconds before an interstitial can be closed
  float bannerHeightDp = 50.0f;
  bool consentRequired = false;  // the player is asked for consent before any ad
  OfflineFormatSettings banner{.latency = 0.6f};
  OfflineFormatSettings interstitial{.latency = 1.0f};
  OfflineFormatSettings rewarded{.latency = 1.2f};
  OfflineFormatSettings rewardedInterstitial{.latency = 1.2f};
  OfflineFormatSettings appOpen{.latency = 1.0f};
  OfflineFormatSettings display{.latency = 0.8f};
};

void FromJson(const nlohmann::json& j, OfflineAdsConfig& out);

}  // namespace hc::ads::offline
