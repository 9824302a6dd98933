#pragma once
// The Yandex adapter's global settings; the default ids are the network's demonstration units.
#include <string>

namespace hc::ads::yandex {

struct YandexIdsProperty {
  std::string bannerId = "demo-banner-yandex";
  std::string interId = "demo-interstitial-yandex";
  std::string startId = "demo-interstitial-yandex";
  std::string rewardId = "demo-rewarded-yandex";
};

struct YandexGlobalConfig {
  float timeBetweenAds = 10.0f;  // game seconds between two full-screen ads
  YandexIdsProperty androidIds;
  YandexIdsProperty iosProperty;  // read by no one here: the adapter uses the Android ids
};

}  // namespace hc::ads::yandex
