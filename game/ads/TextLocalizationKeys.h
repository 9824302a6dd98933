#pragma once
// The text keys of the countdown popup before a rewarded interstitial.
#include <string>

namespace hc::ads {

struct TextLocalizationKeys {
  std::string titleKey = "ads_reward_popup_title";
  std::string contentKey = "ads_reward_popup_content";
  std::string cancelKey = "ads_reward_popup_cancel";
  std::string counterKey = "ads_reward_popup_counter";
};

}  // namespace hc::ads
