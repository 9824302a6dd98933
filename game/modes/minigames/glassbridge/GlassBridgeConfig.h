#pragma once
// The glass bridge's level records; only the first is played.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/minigames/glassbridge/GlassBridgeData.h"

namespace hc::modes::minigames::glassbridge {

struct GlassBridgeConfig {
  std::vector<GlassBridgeData> _glassBridgeData;
  const std::vector<GlassBridgeData>& GlassBridgeDataList() const { return _glassBridgeData; }
};

// A configuration without a record is refused; a value out of range keeps its default (logged).
void FromJson(const nlohmann::json& j, GlassBridgeConfig& out);

}  // namespace hc::modes::minigames::glassbridge
