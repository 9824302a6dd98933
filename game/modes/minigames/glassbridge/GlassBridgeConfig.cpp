/*
 * Turns the JSON level list into records and is stricter about structure than about values. A
 * missing or empty list, or a level that is not an object, refuses the asset, while a malformed
 * run or colour is logged and the default stays. Each record starts from the defaults of
 * GlassBridgeData, so the run and the colour may also be left out or null without a warning.
 */
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"

#include <string>

#include "engine/core/JsonRead.h"

namespace hc::modes::minigames::glassbridge {

using engine::ConfigScope;

namespace {

// [x, y] with x at least 1: a run of no rows would never end.
void ReadRun(const nlohmann::json& entry, glm::ivec2& out) {
  const auto it = entry.find("_maxOneLine");
  if (it == entry.end() || it->is_null()) return;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() || !(*it)[1].is_number_integer()) {
    ConfigScope::Warn("field '_maxOneLine' is not [shortest, longest + 1]; default kept");
    return;
  }
  // Compared as long long before narrowing: 4294967297 would otherwise turn into 1 and pass the
  // check.
  const long long lo = (*it)[0].get<long long>(), hi = (*it)[1].get<long long>();
  // The second number is exclusive, hence the extra one in its limit: [1, 3] means runs of one or
  // two rows.
  if (lo < 1 || lo > GlassBridgeData::kMaxRows || hi < 1 || hi > GlassBridgeData::kMaxRows + 1) {
    ConfigScope::Warn("field '_maxOneLine' is outside [1, " + std::to_string(GlassBridgeData::kMaxRows) +
                      "]; default kept");
    return;
  }
  out = {static_cast<int>(lo), static_cast<int>(hi)};
}

void ReadColour(const nlohmann::json& entry, glm::vec4& out) {
  const auto it = entry.find("_lightColorLevel");
  if (it == entry.end() || it->is_null()) return;
  if (!it->is_array() || it->size() != 4) {
    ConfigScope::Warn("field '_lightColorLevel' is not [r, g, b, a]; default kept");
    return;
  }
  // Gathered in a local, so that a bad last component does not leave a half-changed colour behind.
  glm::vec4 colour(0.0f);
  for (int i = 0; i < 4; ++i) {
    const nlohmann::json& c = (*it)[static_cast<size_t>(i)];
    // Written as a negated range so that a NaN would fail as well.
    if (!c.is_number() || !(c.get<double>() >= 0.0 && c.get<double>() <= 1.0)) {
      ConfigScope::Warn("field '_lightColorLevel' holds a value outside [0, 1]; default kept");
      return;
    }
    colour[i] = c.get<float>();
  }
  out = colour;
}

}  // namespace

void FromJson(const nlohmann::json& j, GlassBridgeConfig& out) {
  const auto list = j.is_object() ? j.find("_glassBridgeData") : j.end();
  if (!j.is_object() || list == j.end() || !list->is_array() || list->empty()) {
    ConfigScope::Refuse("field '_glassBridgeData' holds no level; the asset is refused");
    return;
  }
  out._glassBridgeData.clear();
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object()) {
      // No level is skipped on the way, so the number of records read so far is this entry's
      // zero-based index.
      ConfigScope::Refuse("level " + std::to_string(out._glassBridgeData.size()) +
                          " is not an object; the asset is refused");
      return;
    }
    GlassBridgeData data;
    ReadBaseData(entry, data);
    engine::ReadRanged(entry, "_moveSpeed", data._moveSpeed, 0.1f, 50.0f);
    engine::ReadRanged(entry, "_rotateSpeed", data._rotateSpeed, 0.0f, 1000.0f);
    engine::ReadRanged(entry, "_maxVelocityChange", data._maxVelocityChange, 0.01f, 100.0f);
    engine::ReadRanged(entry, "_countLine", data._countLine, 0, GlassBridgeData::kMaxRows);
    ReadRun(entry, data._maxOneLine);
    ReadColour(entry, data._lightColorLevel);
    out._glassBridgeData.push_back(data);
  }
}

}  // namespace hc::modes::minigames::glassbridge
