/*
 * Reads one opponent tier from JSON and decides which mistakes are fatal. A bad difficulty only
 * keeps the default, while a present but unusable win count, or a failed time, chance or reward
 * range, rejects the tier.
 */
#include "game/modes/battle/BattleBotData.h"

#include "engine/core/JsonRead.h"
#include "game/modes/battle/ConfigRange.h"

namespace hc::modes::battle {

bool FromJson(const nlohmann::json& j, BattleBotData& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("a tier is not an object");
    return false;
  }
  int type = static_cast<int>(out._typeDifficultyBot);
  if (engine::ReadRanged(j, "_typeDifficultyBot", type, static_cast<int>(TypeDifficultyBotEnum::Easy),
                         static_cast<int>(TypeDifficultyBotEnum::Hard)))
    out._typeDifficultyBot = static_cast<TypeDifficultyBotEnum>(type);
  // An absent count is accepted and keeps its default of 0, so the key's presence separates that
  // case from a value that was refused.
  if (!engine::ReadRanged(j, "_countWinToNext", out._countWinToNext, 0, BattleBotData::kMaxWins,
                          engine::OutOfRange::RefuseAsset) &&
      j.contains("_countWinToNext"))
    return false;
  return ReadFloatRange(j, "_timeLevelBot", out._timeLevelBot, BattleBotData::kMinTime,
                        BattleBotData::kMaxTime) &&
         ReadFloatRange(j, "_chanceFailBot", out._chanceFailBot, 0.0f, 1.0f) &&
         // The top is never drawn; [a, a] pays a, as the leaderboard's roster reads it too.
         ReadIntRange(j, "_rewardWin", out._rewardWin, 0, BattleBotData::kMaxReward, true);
}

}  // namespace hc::modes::battle
