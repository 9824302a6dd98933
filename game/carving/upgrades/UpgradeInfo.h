#pragma once
// One upgrade: what each level adds and the price of every level in order.
#include <vector>

#include "game/carving/upgrades/CostUpgrade.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::carving {

struct UpgradeInfo {
  profile::TypeUpgradeEnum _typeUpgrade = profile::TypeUpgradeEnum::ChanceError;
  float _addValue = 0.0f;
  std::vector<carving::CostUpgrade> _costUpgrades;

  profile::TypeUpgradeEnum TypeUpgrade() const { return _typeUpgrade; }
  float AddValue() const { return _addValue; }
  const std::vector<carving::CostUpgrade>& CostUpgrade() const { return _costUpgrades; }
  int MaxLevel() const { return static_cast<int>(_costUpgrades.size()); }
};

}  // namespace hc::carving
