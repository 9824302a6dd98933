#pragma once
// How the offline ad network behaves in this run (the --ads option).
#include <optional>
#include <string_view>

namespace hc::ads::offline {

enum class OfflineAdsMode : int {
  Offline = 0,   // serves house ads as content/ads/offline.json says
  Unfilled = 1,  // every load fails for lack of an ad
  Off = 2,       // never starts: no load is ever answered
};

constexpr std::optional<OfflineAdsMode> ParseOfflineAdsMode(std::string_view text) {
  if (text == "offline") return OfflineAdsMode::Offline;
  if (text == "unfilled") return OfflineAdsMode::Unfilled;
  if (text == "off") return OfflineAdsMode::Off;
  return std::nullopt;
}

}  // namespace hc::ads::offline
