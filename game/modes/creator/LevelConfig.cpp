/*
 * Fills the carving reward range from JSON, starting from the defaults and replacing them once
 * both ends have passed the checks.
 */
#include "game/modes/creator/LevelConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hc::modes::creator {

void FromJson(const nlohmann::json& j, LevelConfig& out) {
  out = LevelConfig{};
  // A missing key, or a root that is not an object, keeps 1 to 3 without an error line.
  const auto range = j.is_object() ? j.find("_addMoney") : j.end();
  if (range == j.end()) return;
  if (range->is_array() && range->size() == 2 && (*range)[0].is_number() && (*range)[1].is_number()) {
    const float lo = (*range)[0].get<float>(), hi = (*range)[1].get<float>();
    if (std::isfinite(lo) && std::isfinite(hi) && lo >= 0.0f && lo <= hi) {
      out._addMoney = {lo, hi};
      return;
    }
  }
  engine::Log::Error("[Creator LevelConfig] _addMoney must be [low, high] from 0 up");
}

}  // namespace hc::modes::creator
