/*
 * Builds a fixed configuration in memory, so that controller tests know its limits, service ids
 * and order without loading a resource. Each call returns a new object, which a test may change
 * freely.
 */
#pragma once
// A small achievements configuration for the tests: limits 1, 3 and 0, two achievements on one
// statistic, and one without a service id of its own.
#include "game/services/AchievementConfig.h"

namespace hc::testing {

inline services::AchievementInfo Achievement(profile::AchievementNames id, services::StatisticValues stat,
                                             int limit, const char* serviceId) {
  services::AchievementInfo info;
  info.Id = id;
  info.StatValue = stat;
  info.Limit = limit;
  info.GooglePlayServiceId = serviceId;
  info.TitleKey = "title";
  info.DescriptionKey = "description";
  return info;
}

// The order matters, since tests compare table rows and earned lists by position. A count of 1 on
// UnlockSkin1 earns the first achievement watching it and brings the second to half; a count of 2
// earns both.
inline services::AchievementConfig TestAchievements() {
  using profile::AchievementNames;
  using services::StatisticValues;
  services::AchievementConfig config;
  config.Achievements = {
      Achievement(AchievementNames::CompleteCookie1, StatisticValues::CompleteCookie1, 1, "svc_cookie_1"),
      Achievement(AchievementNames::Upgrade1, StatisticValues::Upgrade1, 3, "svc_upgrade_1"),
      Achievement(AchievementNames::UnlockSkin1, StatisticValues::UnlockSkin1, 1, "svc_skin_1"),
      Achievement(AchievementNames::UnlockSkinAll, StatisticValues::UnlockSkin1, 2, "svc_skin_all"),
      Achievement(AchievementNames::UpgradeMoneyMax, StatisticValues::UpgradeMoneyMax, 0, ""),
  };
  config._keyLeadBoardGooglePlayServiceId = "svc_board";
  return config;
}

}  // namespace hc::testing
