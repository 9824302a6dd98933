#pragma once
// The ad system's own templates: the countdown popup before a rewarded interstitial and the canvas
// of the in-game display-ad places. Registered once at start-up with the game's other templates.
namespace hc::ads {

class AdsTemplates {
 public:
  static constexpr const char* kRewardedInterAdPopup = "RewardedInterAdPopup";
  static constexpr const char* kImmersiveAdsCanvas = "ImmersiveAdsCanvas";

  static void Register();
};

}  // namespace hc::ads
