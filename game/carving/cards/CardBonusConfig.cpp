/*
 * Reads the prize list from JSON entry by entry and replaces the table in `out` only once the
 * whole list has passed, so a refused config leaves the old table in place.
 */
#include "game/carving/cards/CardBonusConfig.h"

#include <algorithm>

#include "engine/core/JsonRead.h"

namespace hc::carving {

void FromJson(const nlohmann::json& j, CardBonusConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the prize table is not an object");
    return;
  }
  const auto it = j.find("_cardBonusInfos");
  if (it == j.end() || !it->is_array()) {
    engine::ConfigScope::Refuse("no _cardBonusInfos list");
    return;
  }
  std::vector<CardBonusInfo> table;
  for (const auto& entry : *it) {
    CardBonusInfo info;
    // A bad entry is dropped on its own; the rest of the table still loads.
    if (FromJson(entry, info)) table.push_back(info);
  }
  const bool money = std::any_of(table.begin(), table.end(), [](const CardBonusInfo& info) {
    return info._typeCardBonus == TypeCardBonusEnum::Money && info._chance > 0.0f;
  });
  if (!money) {
    engine::ConfigScope::Refuse("the prize table has no money prize with a weight above 0");
    return;
  }
  out._cardBonusInfos = std::move(table);
}

}  // namespace hc::carving
