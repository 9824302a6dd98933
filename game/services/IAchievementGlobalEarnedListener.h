#pragma once
// Hears the achievements earned by one count, all at once.
#include <vector>

#include "game/profile/AchievementNames.h"

namespace hc::services {

class IAchievementGlobalEarnedListener {
 public:
  virtual ~IAchievementGlobalEarnedListener() = default;
  virtual void AchievementsEarned(const std::vector<profile::AchievementNames>& earned) = 0;
};

}  // namespace hc::services
