/*
 * Turns the JSON asset into level records. FromJson checks the list as a whole, then reads each
 * entry into a record that starts from its defaults, so a missing or bad number costs just that
 * field. ReadRange does the same for pairs. Errors in the structure go to Refuse, bad pairs to
 * Warn.
 */
#include "game/modes/minigames/redlight/RedLightGreenLightConfig.h"

#include <string>

#include "engine/core/JsonRead.h"

namespace hc::modes::minigames::redlight {

using engine::ConfigScope;

namespace {

// [lowest, highest] within [lo, hi].
void ReadRange(const nlohmann::json& entry, const char* key, glm::vec2& out, float lo, float hi) {
  const auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    ConfigScope::Warn(std::string("field '") + key + "' is not [lowest, highest]; default kept");
    return;
  }
  const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
  // Written as a negated whole, so a NaN fails too. For _botSpeed, within 0 to 50, [2, 3.4]
  // passes, [3.4, 2] fails on order and [10, 60] on the upper limit. Both ends change together or
  // not at all.
  if (!(a >= lo && b <= hi && a <= b)) {
    ConfigScope::Warn(std::string("field '") + key + "' is not a range within [" + engine::FormatNumber(lo) +
                      ", " + engine::FormatNumber(hi) + "]; default kept");
    return;
  }
  out = {static_cast<float>(a), static_cast<float>(b)};
}

}  // namespace

void FromJson(const nlohmann::json& j, RedLightGreenLightConfig& out) {
  // A lookup by key needs an object; for anything else end() stands in, and the next test refuses
  // before looking at it.
  const auto list = j.is_object() ? j.find("_redLightGreenLightData") : j.end();
  if (!j.is_object() || list == j.end() || !list->is_array() || list->empty()) {
    ConfigScope::Refuse("field '_redLightGreenLightData' holds no level; the asset is refused");
    return;
  }
  out._redLightGreenLightData.clear();
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object()) {
      // Each earlier entry added one record, so the size is this entry's zero-based index: a bad
      // third entry is reported as level 2.
      ConfigScope::Refuse("level " + std::to_string(out._redLightGreenLightData.size()) +
                          " is not an object; the asset is refused");
      return;
    }
    RedLightGreenLightData data;
    ReadBaseData(entry, data);
    engine::ReadRanged(entry, "_moveSpeed", data._moveSpeed, 0.1f, 50.0f);
    engine::ReadRanged(entry, "_rotateSpeed", data._rotateSpeed, 0.0f, 1000.0f);
    engine::ReadRanged(entry, "_maxVelocityChange", data._maxVelocityChange, 0.01f, 100.0f);
    // A light shorter than a frame or two would flicker; one longer than a few minutes stalls.
    engine::ReadRanged(entry, "_timeRotate", data._timeRotate, 0.1f, 600.0f);
    engine::ReadRanged(entry, "_speedRotateTurret", data._speedRotateTurret, 0.0f, 60.0f);
    ReadRange(entry, "_botSpeed", data._botSpeed, 0.0f, 50.0f);
    ReadRange(entry, "_botReaction", data._botReaction, 0.0f, 60.0f);
    out._redLightGreenLightData.push_back(data);
  }
}

}  // namespace hc::modes::minigames::redlight
