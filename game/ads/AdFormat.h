#pragma once
// The full-screen ads a provider loads and shows.
#include <string_view>

namespace hc::ads {

enum class AdFormat : int {
  Interstitial = 0,
  InterstitialStart = 1,
  RewardedVideo = 2,
};

constexpr std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::InterstitialStart:
      return "InterstitialStart";
    case AdFormat::RewardedVideo:
      return "RewardedVideo";
  }
  return "Interstitial";
}

}  // namespace hc::ads
