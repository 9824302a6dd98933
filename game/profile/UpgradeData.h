#pragma once
// One upgrade type and the level bought.
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::profile {

struct UpgradeData {
  UpgradeData() = default;
  UpgradeData(TypeUpgradeEnum type, int level) : TypeUpgrade(type), Level(level) {}

  TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::ChanceError;
  int Level = 0;

  bool operator==(const UpgradeData&) const = default;
};

}  // namespace hc::profile
