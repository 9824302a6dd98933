#pragma once
// What the game knows of one achievement at a moment: its configuration, whether it is earned,
// the statistic's value and the share of the limit reached (0..1).
#include "game/services/AchievementInfo.h"

namespace hc::services {

struct AchievementData {
  AchievementInfo Info;
  bool Earned = false;
  int Value = 0;
  float Percent = 0.0f;
};

}  // namespace hc::services
