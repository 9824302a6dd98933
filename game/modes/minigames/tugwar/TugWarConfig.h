#pragma once
// The tug of war's level records; only the first is played.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/minigames/tugwar/TugWarData.h"

namespace hc::modes::minigames::tugwar {

struct TugWarConfig {
  std::vector<TugWarData> _tugWarData;
  const std::vector<TugWarData>& TugWarDataList() const { return _tugWarData; }
};

// A configuration without a record is refused; a value out of range keeps its default (logged).
void FromJson(const nlohmann::json& j, TugWarConfig& out);

}  // namespace hc::modes::minigames::tugwar
