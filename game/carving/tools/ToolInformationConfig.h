#pragma once
// The tool catalogue: regular and special tools in shop order and the prices of a random unlock.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/tools/ToolInfo.h"
#include "game/profile/PlayerData.h"

namespace hc::carving {

struct ToolInformationConfig {
  static constexpr int kMaxCost = 1000000000;  // a price the 32-bit balance can reach
  static constexpr int kMaxAds = 1000;
  // The most videos the profile counts toward a special tool (PlayerData.UnlockToolAds).
  static constexpr int kMaxAdsSpecialUnlock = profile::PlayerData::kUnlockToolAds.max;

  std::vector<ToolInfo> ToolInfos;
  std::vector<ToolInfo> SpecialToolInfos;
  int _costUnlock = 0;
  int _costSpecialUnlock = 10000;
  int _adsSpecialUnlock = 3;

  int CostUnlock() const { return _costUnlock; }
  int CostSpecialUnlock() const { return _costSpecialUnlock; }
  int AdsSpecialUnlock() const { return _adsSpecialUnlock; }
};

// Entries whose tool config cannot be read are left out (with an error log) rather than kept as a
// Tool1 look-alike that would draw and equip the wrong model.
void FromJson(const nlohmann::json& j, ToolInformationConfig& out);

}  // namespace hc::carving
