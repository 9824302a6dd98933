#pragma once
// The creator's carving reward: money per broken plate piece, a range drawn for each.
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace hc::modes::creator {

struct LevelConfig {
  static constexpr const char* kResource = "creator/LevelConfig";
  glm::vec2 _addMoney{1.0f, 3.0f};
};

// A range that is not two finite numbers from 0 up, low first, keeps the default (one error line).
void FromJson(const nlohmann::json& j, LevelConfig& out);

}  // namespace hc::modes::creator
