#pragma once
// The daily rewards' cycle: one reward per day, in day order. The cycle is as long as the list
// (seven days as shipped); each reward pays money, tickets or rating.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hc::services {

struct DailyRewardsConfig {
  enum class DailyRewardType : int { Money = 0, Tickets = 1, Rating = 2 };

  static constexpr int kDays = 7;
  static constexpr int kMaxValue = 1000000;

  struct Reward {
    std::string localizationKey;  // shown instead of the amount when value <= 0
    DailyRewardType rewardType = DailyRewardType::Money;
    int value = 0;
    std::string sprite;  // interface picture name

    // " Money 100" style, for the claim's log line.
    std::string ToString() const;
  };

  std::vector<Reward> rewards;

  const std::vector<Reward>& Rewards() const { return rewards; }
};

// Entries of an unknown type are left out with an error; a list that is not kDays long is used as
// it is, with a warning (the cycle follows the list).
void FromJson(const nlohmann::json& j, DailyRewardsConfig& out);

}  // namespace hc::services
