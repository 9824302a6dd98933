#pragma once
// One opponent tier: from how many won battles it is met, how long its bot takes over a whole
// cookie, how likely it plans to break its own figure, and the rating a win against it pays.
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/modes/battle/TypeDifficultyBotEnum.h"

namespace hc::modes::battle {

struct BattleBotData {
  // What a configuration may hold. The bot needs a moment per move, a battle is not an afternoon,
  // and a reward has to fit the rating with room for millions of wins.
  static constexpr float kMinTime = 1.0f;
  static constexpr float kMaxTime = 3600.0f;
  static constexpr int kMaxWins = 1000000;
  static constexpr int kMaxReward = 1000000;

  TypeDifficultyBotEnum _typeDifficultyBot = TypeDifficultyBotEnum::Easy;
  int _countWinToNext = 0;
  glm::vec2 _timeLevelBot{40.0f, 60.0f};  // seconds, [min, max]
  glm::vec2 _chanceFailBot{0.0f, 0.0f};   // 0..1, [min, max]
  glm::ivec2 _rewardWin{10, 11};          // rating, [min, max): the top never drawn, [a, a] pays a

  TypeDifficultyBotEnum TypeDifficultyBot() const { return _typeDifficultyBot; }
  int CountWinToNext() const { return _countWinToNext; }
  glm::vec2 TimeLevelBot() const { return _timeLevelBot; }
  glm::vec2 ChanceFailBot() const { return _chanceFailBot; }
  glm::ivec2 RewardWin() const { return _rewardWin; }
};

// False (logged) when the tier is not an object or one of its ranges is missing, reversed or out of
// bounds: a tier the battle could not use is refused rather than played with made-up numbers.
bool FromJson(const nlohmann::json& j, BattleBotData& out);

}  // namespace hc::modes::battle
