/*
 * Reads the level list from JSON in two stages: the list as a whole is checked first, then its
 * entries are read one by one. A wrong shape refuses the asset, while the numbers go through
 * ranged reads.
 */
#include "game/modes/minigames/tugwar/TugWarConfig.h"

#include <string>

#include "engine/core/JsonRead.h"

namespace hc::modes::minigames::tugwar {

using engine::ConfigScope;

void FromJson(const nlohmann::json& j, TugWarConfig& out) {
  const auto list = j.is_object() ? j.find("_tugWarData") : j.end();
  if (!j.is_object() || list == j.end() || !list->is_array() || list->empty()) {
    ConfigScope::Refuse("field '_tugWarData' holds no level; the asset is refused");
    return;
  }
  // Cleared only once the list has passed, so a refusal above leaves the output as it was.
  out._tugWarData.clear();
  for (const nlohmann::json& entry : *list) {
    TugWarData data;
    if (!entry.is_object()) {
      // Earlier entries have added one record apiece, so the size is the index of the current one:
      // after two good entries the message names level 2.
      ConfigScope::Refuse("level " + std::to_string(out._tugWarData.size()) +
                          " is not an object; the asset is refused");
      return;
    }
    ReadBaseData(entry, data);
    // A start at either end would be decided before the first tap.
    engine::ReadRanged(entry, "_startProgress", data._startProgress, 1.0f, TugWarData::kMaxProgress - 1.0f);
    // Zero is allowed for both pushes, which gives a tap without effect or a rope that does not
    // drain.
    engine::ReadRanged(entry, "_addProgress", data._addProgress, 0.0f, TugWarData::kMaxPush);
    engine::ReadRanged(entry, "_removeProgress", data._removeProgress, 0.0f, TugWarData::kMaxPush);
    out._tugWarData.push_back(data);
  }
}

}  // namespace hc::modes::minigames::tugwar
