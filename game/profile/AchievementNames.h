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

}  // namespace hc::profile
