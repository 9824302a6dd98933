/*
 * Reads the reward list from JSON and names each reward for the log. FromJson fills a local list
 * first and moves it into the config at the end, so a root that is not an object or a missing list
 * leaves the previous rewards as they were.
 */
#include "game/services/daily/DailyRewardsConfig.h"

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace hc::services {
namespace {

const char* TypeName(DailyRewardsConfig::DailyRewardType type) {
  switch (type) {
    case DailyRewardsConfig::DailyRewardType::Money:
      return "Money";
    case DailyRewardsConfig::DailyRewardType::Tickets:
      return "Tickets";
    case DailyRewardsConfig::DailyRewardType::Rating:
      return "Rating";
  }
  return "?";
}

}  // namespace

std::string DailyRewardsConfig::Reward::ToString() const {
  return std::string(TypeName(rewardType)) + " " + std::to_string(value);
}

void FromJson(const nlohmann::json& j, DailyRewardsConfig& out) {
  if (!j.is_object()) return;
  auto it = j.find("rewards");
  if (it == j.end() || !it->is_array()) {
    engine::ConfigScope::Refuse("DailyRewardsConfig: 'rewards' is not a list");
    return;
  }
  std::vector<DailyRewardsConfig::Reward> rewards;
  for (const auto& entry : *it) {
    DailyRewardsConfig::Reward reward;
    int type = 0;
    // The range 0 to 2 matches the enum's members, which makes the cast below valid. Days are list
    // positions, so a skipped entry moves the later ones up: if the entry at index 2 is left out,
    // the one at index 3 becomes day 2.
    if (!engine::ReadRanged(entry, "rewardType", type, 0, 2, engine::OutOfRange::RefuseAsset)) {
      engine::Log::Error(engine::ConfigScope::Prefix() +
                         "DailyRewardsConfig: a reward without a known type was left out");
      continue;
    }
    reward.rewardType = static_cast<DailyRewardsConfig::DailyRewardType>(type);
    engine::ReadRanged(entry, "value", reward.value, 0, DailyRewardsConfig::kMaxValue,
                       engine::OutOfRange::RefuseAsset);
    engine::ReadField(entry, "localizationKey", reward.localizationKey);
    engine::ReadField(entry, "sprite", reward.sprite);
    rewards.push_back(std::move(reward));
  }
  // A different length is only warned about, because the controller takes its cycle length from
  // the list and not from kDays.
  if (rewards.size() != DailyRewardsConfig::kDays)
    engine::ConfigScope::Warn("DailyRewardsConfig: " + std::to_string(rewards.size()) + " rewards, not " +
                              std::to_string(DailyRewardsConfig::kDays) + "; the cycle follows the list");
  out.rewards = std::move(rewards);
}

}  // namespace hc::services
