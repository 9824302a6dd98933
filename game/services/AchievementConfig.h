#pragma once
// The achievements' configuration asset: every achievement with its statistic, limit, texts and
// icon, and the ids of the main leaderboard on the games services.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/AchievementInfo.h"

namespace hc::services {

struct AchievementConfig {
  static constexpr const char* kResource = "achievements/AchievementConfig";

  std::vector<AchievementInfo> Achievements;
  std::string _keyLeadBoardGooglePlayServiceId;
  std::string _keyLeadBoardGameCenterServiceId;

  // The entry of the achievement whose member name is `id`; empty for a name that is no member or
  // an achievement that is not configured.
  std::optional<AchievementInfo> TryGetValue(std::string_view id) const;
  const AchievementInfo* Find(profile::AchievementNames id) const;
};

// Entries that can't be achievements, and a second entry for the same Id, are left out with an
// error; so a configuration that loads with errors is refused by the start-up content check.
void FromJson(const nlohmann::json& j, AchievementConfig& out);

}  // namespace hc::services
