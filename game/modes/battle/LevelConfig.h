#pragma once
// The battle levels (content/battle/LevelConfig.json). Nothing about a battle's level is saved:
// every battle draws one anew.
#include <cstddef>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/battle/LevelData.h"

namespace hc::modes::battle {

struct LevelConfig {
  static constexpr const char* kResource = "battle/LevelConfig";
  static constexpr std::size_t kMaxLevels = 10000;

  std::vector<LevelData> _levelsData;

  const std::vector<LevelData>& LevelsData() const { return _levelsData; }
};

// A list without levels, or with a level that names no cookie, is refused; a threshold out of
// range keeps its default (logged).
void FromJson(const nlohmann::json& j, LevelConfig& out);

}  // namespace hc::modes::battle
