#pragma once
// Upgrade kinds as the profile stores them; the upgrade system reuses this type.
namespace hc::profile {

enum class TypeUpgradeEnum : int {
  ChanceError = 0,
  Money = 1,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeUpgradeEnum v) {
  switch (v) {
    case TypeUpgradeEnum::ChanceError:
    case TypeUpgradeEnum::Money:
      return true;
  }
  return false;
}

}  // namespace hc::profile
