#pragma once
// One upgrade type and the level bought.
#include "game/profile/EntryKey.h"
#include "game/profile/TypeUpgradeEnum.h"
#include "game/profile/ValueRange.h"

namespace hc::profile {

struct UpgradeData {
  // No ceiling here: the upgrade system knows each upgrade's last level.
  static constexpr auto kLevel = ValueRange<int>::NonNegative();

  UpgradeData() = default;
  UpgradeData(TypeUpgradeEnum type, int level) : TypeUpgrade(type), Level(level) {}

  TypeUpgradeEnum TypeUpgrade = TypeUpgradeEnum::ChanceError;
  int Level = 0;

  bool operator==(const UpgradeData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("TypeUpgrade", self.TypeUpgrade, EntryKey{});
    v("Level", self.Level, kLevel);
  }
};

}  // namespace hc::profile
