#pragma once
// The card bonus's prize table.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/cards/CardBonusInfo.h"

namespace hc::carving {

struct CardBonusConfig {
  std::vector<CardBonusInfo> _cardBonusInfos;

  const std::vector<CardBonusInfo>& CardBonusInfos() const { return _cardBonusInfos; }
};

// The table must hold a money prize with a weight: it is what is left to draw once every skin and
// tool is owned. A table without one is refused.
void FromJson(const nlohmann::json& j, CardBonusConfig& out);

}  // namespace hc::carving
