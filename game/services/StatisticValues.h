#pragma once
// The ten counters the achievements watch. They share their members and values with the
// achievements themselves (profile::AchievementNames), and their member names are the keys they
// are kept under in the preferences, so neither may be renamed.
#include <array>
#include <optional>
#include <string_view>

#include "game/profile/AchievementNames.h"

namespace hc::services {

enum class StatisticValues : int {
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

inline constexpr std::array<std::string_view, 10> kStatisticNames = {
    "CompleteCookie1", "CompleteCookie5", "CompleteCookie10", "CompleteCookie30", "CompleteCookieAll",
    "UnlockSkin1",     "UnlockSkinAll",   "Upgrade1",         "UpgradeChangeMax", "UpgradeMoneyMax"};

inline constexpr std::array<StatisticValues, 10> kAllStatistics = {
    StatisticValues::CompleteCookie1,  StatisticValues::CompleteCookie5,   StatisticValues::CompleteCookie10,
    StatisticValues::CompleteCookie30, StatisticValues::CompleteCookieAll, StatisticValues::UnlockSkin1,
    StatisticValues::UnlockSkinAll,    StatisticValues::Upgrade1,          StatisticValues::UpgradeChangeMax,
    StatisticValues::UpgradeMoneyMax};

// Empty for a value that is no member.
constexpr std::string_view ToString(StatisticValues stat) {
  const auto i = static_cast<int>(stat);
  return i >= 0 && i < static_cast<int>(kStatisticNames.size()) ? kStatisticNames[i] : std::string_view();
}
constexpr std::string_view ToString(profile::AchievementNames name) {
  return ToString(static_cast<StatisticValues>(name));
}

// Member names only, exact case: these come from configuration files and service ids.
constexpr std::optional<StatisticValues> ParseStatistic(std::string_view name) {
  for (std::size_t i = 0; i < kStatisticNames.size(); ++i)
    if (kStatisticNames[i] == name) return static_cast<StatisticValues>(i);
  return std::nullopt;
}
constexpr std::optional<profile::AchievementNames> ParseAchievementName(std::string_view name) {
  const auto stat = ParseStatistic(name);
  if (!stat) return std::nullopt;
  return static_cast<profile::AchievementNames>(*stat);
}

}  // namespace hc::services
