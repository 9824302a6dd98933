#pragma once
// One configured achievement: the statistic it watches, the value of it that earns it, its texts,
// icon and the ids the games services know it by.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/AchievementNames.h"
#include "game/services/StatisticValues.h"

namespace hc::services {

struct AchievementInfo {
  static constexpr int kMaxLimit = 1000000000;

  profile::AchievementNames Id = profile::AchievementNames::CompleteCookie1;
  StatisticValues StatValue = StatisticValues::CompleteCookie1;
  int Limit = 1;
  int HelperValue = 0;  // kept for the authors; the rules never read it
  std::string TitleKey;
  std::string DescriptionKey;
  std::string GooglePlayServiceId;
  std::string GameCenterServiceId;
  int Reward = 0;  // kept for the authors; the rules never read it
  int CurrentValue = 0;
  std::string iconSprite;  // content path of the picture, without ".png"

  // A Limit of 0 counts as 1: the first count earns it. Taken as written, 0 would earn the
  // achievement at start with nothing counted, and its progress would divide by zero on its way
  // to the service.
  int EffectiveLimit() const { return Limit > 1 ? Limit : 1; }
  bool IsEarnedAt(int value) const { return value >= EffectiveLimit(); }
  // min(value / Limit, 1), never below 0.
  float Progress(int value) const;
  // The id the games service knows it by: the configured one, or the member name when none is
  // configured (the local service takes any).
  std::string ServiceId() const;
};

// False, with an error naming the problem, for an entry that can't be an achievement: no object,
// an Id or StatValue that is not a member name, a Limit that is not a whole number in
// [0, kMaxLimit]. The other fields are optional.
bool FromJson(const nlohmann::json& j, AchievementInfo& out);

}  // namespace hc::services
