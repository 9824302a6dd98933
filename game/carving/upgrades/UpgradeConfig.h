#pragma once
// The two permanent upgrades the player buys level by level, and their prices.
#include <cstddef>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/upgrades/UpgradeInfo.h"

namespace hc::carving {

struct UpgradeConfig {
  // Past these an authored number is a typing slip, not a design: a level that costs more than
  // a player can ever hold, or a tolerance that makes every cookie unlosable.
  static constexpr int kMaxCost = 1'000'000'000;
  static constexpr float kMaxAddValue = 100.0f;
  static constexpr std::size_t kMaxLevels = 1000;

  std::vector<UpgradeInfo> _upgradeInformations;

  const std::vector<UpgradeInfo>& UpgradeInformations() const { return _upgradeInformations; }
  // The first entry of that type; none when the configuration lacks it.
  const UpgradeInfo* Find(profile::TypeUpgradeEnum type) const;
};

// The list must hold exactly one entry per upgrade type, with a finite non-negative add value and
// non-negative prices; anything else refuses the asset, since a missing upgrade has no price to
// show and a negative price would pay the player for buying.
void FromJson(const nlohmann::json& j, UpgradeConfig& out);

}  // namespace hc::carving
