#pragma once
// Achievements the player has earned, stored by value in PlayerData.GetAchievement.
namespace hc::profile {

enum class AchievementNames : int {
  CompleteCookie1 = 0,
  CompleteCookie5 = 1,
  CompleteCookie10 = 2,
  CompleteCookie30 = 3,
  CompleteCookieAll = 4,
  UnlockSkin1 = 5,
  UnlockSkinAll = 6,
  Upgrade1 = 7,
  UpgradeChangeMax = 8,
  UpgradeMoneyMax = 9,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(AchievementNames v) {
  switch (v) {
    case AchievementNames::CompleteCookie1:
    case AchievementNames::CompleteCookie5:
    case AchievementNames::CompleteCookie10:
    case AchievementNames::CompleteCookie30:
    case AchievementNames::CompleteCookieAll:
    case AchievementNames::UnlockSkin1:
    case AchievementNames::UnlockSkinAll:
    case AchievementNames::Upgrade1:
    case AchievementNames::UpgradeChangeMax:
    case AchievementNames::UpgradeMoneyMax:
      return true;
  }
  return false;
}

}  // namespace hc::profile
