#pragma once
// Upgrade kinds as the profile stores them; the upgrade system reuses this type.
namespace hc::profile {

enum class TypeUpgradeEnum : int {
  ChanceError = 0,
  Money = 1,
};

}  // namespace hc::profile
