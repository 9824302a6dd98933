#pragma once
// The main mode's levels in play order (index 0 is the tutorial), where the list repeats from
// after the last level, and the money a broken outer piece pays.
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/carving/level/LevelData.h"

namespace hc::carving {

struct LevelConfig {
  std::vector<LevelData> _levelsData;
  int _minRandom = 1;
  glm::vec2 _addMoney{0.0f};

  const std::vector<LevelData>& LevelsData() const { return _levelsData; }
  int MinRandom() const { return _minRandom; }
  glm::vec2 AddMoney() const { return _addMoney; }
};

void FromJson(const nlohmann::json& j, LevelConfig& out);

}  // namespace hc::carving
