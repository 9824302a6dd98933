#include "game/util/UtilityZT.h"

namespace hc::util {

int UtilityZT::GenerateIdReward(std::vector<RandomInfo>& randomInfos) {
  return GenerateIdReward(randomInfos, engine::Random::Value());
}

int UtilityZT::GenerateIdReward(std::vector<RandomInfo>& randomInfos, float roll) {
  if (randomInfos.empty()) return -1;
  float sum = 0.0f;
  for (const auto& info : randomInfos) sum += info.OriginalChance();
  float running = 0.0f;
  for (auto& info : randomInfos) {
    info.SetOriginalChance(100.0f / sum * info.OriginalChance());
    running += info.OriginalChance();
    info.SetChanceOffset(running);
  }
  const float target = roll * 100.0f;
  for (const auto& info : randomInfos)
    if (info.ChanceOffset() >= target) return info.Id();
  // Rounding at the top, or all weights zero (the shares are NaN): the last candidate.
  return randomInfos.back().Id();
}

}  // namespace hc::util
