#include "game/services/BattleOpponentRoster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace hc::services {
namespace {

struct Tier {
  std::int64_t wins = 0;  // battles won from which it is met
  double reward = 0.0;    // the middle of its reward range
};

// [min, max] of whole numbers in [0, limit]; nullopt when the field is not that.
std::optional<std::pair<std::int64_t, std::int64_t>> Range(const nlohmann::json& object, const char* key,
                                                           std::int64_t limit) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array() || it->size() != 2) return std::nullopt;
  const auto& lo = (*it)[0];
  const auto& hi = (*it)[1];
  if (!lo.is_number_integer() || !hi.is_number_integer()) return std::nullopt;
  const auto a = lo.get<std::int64_t>(), b = hi.get<std::int64_t>();
  if (a < 0 || b < a || b > limit) return std::nullopt;
  return std::pair{a, b};
}

// The fixed-seed generator of the roster (splitmix64).
class Draw {
 public:
  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53); }

 private:
  std::uint64_t _state = 0x486F6E6579636F6Dull;
};

constexpr std::int64_t kMaxWins = 1000000;
constexpr std::int64_t kMaxReward = 1000000;
constexpr std::int64_t kMaxNameNumber = 1000000;

}  // namespace

std::vector<BattleOpponent> BattleOpponentRoster::Load() {
  std::vector<BattleOpponent> roster;
  if (!engine::Resources::LoadJson(kResource, [&](const nlohmann::json& j) { roster = FromConfig(j); }))
    return {};
  return roster;
}

std::vector<BattleOpponent> BattleOpponentRoster::FromConfig(const nlohmann::json& config) {
  const auto fail = [](const std::string& why) {
    engine::Log::Error(engine::ConfigScope::Prefix() + "battle opponents for the leaderboard: " + why);
    return std::vector<BattleOpponent>{};
  };
  if (!config.is_object()) return fail("the configuration is not an object");
  const auto names = Range(config, "_idBotName", kMaxNameNumber);
  if (!names) return fail("_idBotName is not a range [first, last] of opponent numbers");
  const auto dataset = config.find("_battleBotDataset");
  if (dataset == config.end() || !dataset->is_array() || dataset->empty())
    return fail("_battleBotDataset holds no tier");

  std::vector<Tier> tiers;
  for (const auto& entry : *dataset) {
    if (!entry.is_object()) return fail("a tier of _battleBotDataset is not an object");
    Tier tier;
    if (!tiers.empty()) {
      std::int64_t wins = 0;
      const auto it = entry.find("_countWinToNext");
      if (it == entry.end() || !it->is_number_integer() || (wins = it->get<std::int64_t>()) < 0 ||
          wins > kMaxWins)
        return fail("tier " + std::to_string(tiers.size()) + " has no _countWinToNext in [0, " +
                    std::to_string(kMaxWins) + "]");
      // The battle mode stops at the first threshold it has not reached, so a lower one behind a
      // higher one is met no earlier than that.
      tier.wins = std::max(wins, tiers.back().wins);
    }
    const auto reward = Range(entry, "_rewardWin", kMaxReward);
    if (!reward) return fail("tier " + std::to_string(tiers.size()) + " has no _rewardWin range");
    // The top of the range is never drawn.
    tier.reward = reward->second > reward->first ? (reward->first + reward->second - 1) / 2.0
                                                 : static_cast<double>(reward->first);
    tiers.push_back(tier);
  }

  // Rating on reaching each tier, then at the end of the last one.
  std::vector<double> start{0.0};
  for (std::size_t k = 0; k + 1 < tiers.size(); ++k)
    start.push_back(start.back() + static_cast<double>(tiers[k + 1].wins - tiers[k].wins) * tiers[k].reward);
  start.push_back(start.back() + kLastTierWins * tiers.back().reward);

  const std::int64_t available = names->second - names->first + 1;
  const std::int64_t wanted =
      std::min<std::int64_t>(available, kPerTier * static_cast<std::int64_t>(tiers.size()));
  Draw draw;
  std::set<std::int64_t> taken;
  std::vector<BattleOpponent> roster;
  for (std::size_t k = 0; k < tiers.size() && static_cast<std::int64_t>(roster.size()) < wanted; ++k) {
    const double lo = start[k], span = start[k + 1] - start[k];
    for (int i = 0; i < kPerTier && static_cast<std::int64_t>(roster.size()) < wanted; ++i) {
      std::int64_t number = names->first + static_cast<std::int64_t>(draw.Next() % available);
      while (!taken.insert(number).second) number = number == names->second ? names->first : number + 1;
      // Evenly through the tier, each moved by up to a fifth of its share.
      const double at = lo + span * ((i + 0.5) + (draw.Unit() - 0.5) * 0.4) / kPerTier;
      roster.push_back({.nameKey = "nick_" + std::to_string(number),
                        .rating = static_cast<std::int64_t>(std::llround(std::max(at, 0.0))),
                        .tier = static_cast<int>(k)});
    }
  }
  return roster;
}

}  // namespace hc::services
