#pragma once
// Red light, green light's level records; only the first is played.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/minigames/redlight/RedLightGreenLightData.h"

namespace hc::modes::minigames::redlight {

struct RedLightGreenLightConfig {
  std::vector<RedLightGreenLightData> _redLightGreenLightData;
  const std::vector<RedLightGreenLightData>& RedLightGreenLightDataList() const {
    return _redLightGreenLightData;
  }
};

// A configuration without a record is refused; a value out of range keeps its default (logged).
void FromJson(const nlohmann::json& j, RedLightGreenLightConfig& out);

}  // namespace hc::modes::minigames::redlight
