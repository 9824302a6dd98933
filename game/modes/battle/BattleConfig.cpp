/*
 * Builds the battle configuration from JSON and draws the opponent search's wait time. Reading
 * stops at the first refusal, and the tier list is handed over last, so a refused configuration
 * leaves the previous tiers in place.
 */
#include "game/modes/battle/BattleConfig.h"

#include <string>

#include "engine/core/JsonRead.h"
#include "engine/core/Random.h"
#include "game/modes/battle/ConfigRange.h"

namespace hc::modes::battle {

float BattleConfig::WaitTime() const {
  return engine::Random::Range(_waitTime.x, _waitTime.y);
}

void FromJson(const nlohmann::json& j, BattleConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the battle configuration is not an object");
    return;
  }
  const auto it = j.find("_battleBotDataset");
  if (it == j.end() || !it->is_array() || it->empty()) {
    engine::ConfigScope::Refuse("field '_battleBotDataset' holds no opponent tier");
    return;
  }
  std::vector<BattleBotData> tiers;
  for (const auto& entry : *it) {
    BattleBotData tier;
    if (!FromJson(entry, tier)) {
      // The list holds only the tiers accepted so far, so its size is the zero-based index of this
      // entry: a bad third tier is reported as 2.
      engine::ConfigScope::Refuse("opponent tier " + std::to_string(tiers.size()) + " can't be used");
      return;
    }
    tiers.push_back(tier);
  }
  if (!ReadIntRange(j, "_idBotName", out._idBotName, 0, BattleConfig::kMaxNameNumber, true)) return;
  if (!ReadFloatRange(j, "_waitTime", out._waitTime, 0.0f, BattleConfig::kMaxWaitTime)) return;
  engine::ReadRanged(j, "_costTicket", out._costTicket, std::int64_t{0}, BattleConfig::kMaxCostTicket);
  out._battleBotDataset = std::move(tiers);
}

}  // namespace hc::modes::battle
