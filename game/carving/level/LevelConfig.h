#pragma once
// The main mode's levels in play order (index 0 is the tutorial), where the list repeats from
// after the last level, and the money a broken outer piece pays.
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/carving/level/LevelData.h"

namespace hc::carving {

struct LevelConfig {
  static constexpr std::size_t kMaxLevels = 10000;
  // Per broken plate piece: two thousand pieces at this rate still fit the balance's 32 bits.
  static constexpr double kMaxPieceReward = 1e6;

  std::vector<LevelData> _levelsData;
  int _minRandom = 1;
  glm::vec2 _addMoney{0.0f};

  const std::vector<LevelData>& LevelsData() const { return _levelsData; }
  int MinRandom() const { return _minRandom; }
  glm::vec2 AddMoney() const { return _addMoney; }
};

// A list without levels, or with a level that names no cookie, is refused; a threshold, location,
// repeat index or reward out of range keeps its default (logged).
void FromJson(const nlohmann::json& j, LevelConfig& out);

}  // namespace hc::carving
