#pragma once
// A holiday mode's hand-made levels in play order, where the list repeats from once they are all
// done, and the money a broken outer piece pays. The same file shape as the main mode's list, so
// one reader serves both.
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/modes/seasonal/LevelData.h"

namespace hc::modes::seasonal {

struct LevelConfig {
  std::vector<LevelData> _levelsData;
  int _minRandom = 1;
  glm::vec2 _addMoney{0.0f};
};

void FromJson(const nlohmann::json& j, LevelConfig& out);

}  // namespace hc::modes::seasonal
