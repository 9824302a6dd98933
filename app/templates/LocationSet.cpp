/*
 * Fills a LocationSet from JSON, on top of the defaults the struct already holds. Only the two
 * pictures are required. A description that cannot be built is refused and reading stops there,
 * while a bad optional colour or pair only warns, keeps its default and lets reading go on.
 */
#include "app/templates/LocationSet.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Resources.h"

namespace hc::app {
namespace {

// A missing key, or a value that is not an array of four, keeps the default without a warning;
// only a bad channel is reported.
void ReadColor(const nlohmann::json& j, const char* key, glm::vec4& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != 4) return;
  // Collected in a local first, so a bad last channel cannot leave `out` half changed.
  glm::vec4 c;
  for (int i = 0; i < 4; ++i) {
    const auto& v = (*it)[static_cast<size_t>(i)];
    if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) {
      engine::ConfigScope::Warn(std::string("colour '") + key +
                                "' has a channel outside [0, 1]; default kept");
      return;
    }
    c[i] = v.get<float>();
  }
  out = c;
}

void ReadPair(const nlohmann::json& j, const char* key, glm::vec2& out, float lo, float hi) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return;
  const float a = (*it)[0].get<float>(), b = (*it)[1].get<float>();
  // Both bounds are inclusive and equal ends are allowed, but the order matters: a height of [3,
  // 1] is turned down because 3 > 1.
  if (!(a >= lo && a <= hi && b >= lo && b <= hi && a <= b)) {
    engine::ConfigScope::Warn(std::string("'") + key + "' is not a range within the scenery; default kept");
    return;
  }
  out = {a, b};
}

}  // namespace

void FromJson(const nlohmann::json& j, LocationSet& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the scenery is not an object");
    return;
  }
  if (!engine::ReadField(j, "table", out.table) || !engine::ReadField(j, "wall", out.wall)) {
    engine::ConfigScope::Refuse("the scenery names no table or no wall picture");
    return;
  }
  ReadColor(j, "tray", out.tray);
  ReadColor(j, "trayRim", out.trayRim);
  if (const auto g = j.find("geometry"); g != j.end() && g->is_object()) {
    constexpr float kFar = 100.0f;
    engine::ReadRanged(*g, "tableTop", out.tableTop, -kFar, kFar);
    engine::ReadRanged(*g, "tableNear", out.tableNear, -kFar, kFar);
    engine::ReadRanged(*g, "tableFar", out.tableFar, -kFar, kFar);
    engine::ReadRanged(*g, "tableHalfWidth", out.tableHalfWidth, 0.1f, kFar);
    // The tile sizes are divisors when the scenery is built, hence a lower bound above zero.
    engine::ReadRanged(*g, "tableTile", out.tableTile, 0.1f, kFar);
    engine::ReadRanged(*g, "wallZ", out.wallZ, -kFar, kFar);
    engine::ReadRanged(*g, "wallBottom", out.wallBottom, -kFar, kFar);
    engine::ReadRanged(*g, "wallTop", out.wallTop, -kFar, kFar);
    engine::ReadRanged(*g, "wallTile", out.wallTile, 0.1f, kFar);
    engine::ReadRanged(*g, "trayRadius", out.trayRadius, 0.1f, kFar);
    engine::ReadRanged(*g, "trayTop", out.trayTop, -kFar, kFar);
    // Checked after all keys are read, because one key can clash with the other's default:
    // tableNear 5 alone fails against the default tableFar of 4.8.
    if (out.tableFar <= out.tableNear || out.wallTop <= out.wallBottom) {
      engine::ConfigScope::Refuse("the table or the wall has no size");
      return;
    }
  }
  if (const auto d = j.find("decor"); d != j.end() && d->is_object()) {
    engine::ReadField(*d, "sprite", out.decorSprite);
    engine::ReadRanged(*d, "count", out.decorCount, 0, 64);
    engine::ReadRanged(*d, "size", out.decorSize, 0.01f, 10.0f);
    ReadPair(*d, "seconds", out.decorSeconds, 0.1f, 600.0f);
    ReadPair(*d, "height", out.decorHeight, -10.0f, 10.0f);
    engine::ReadRanged(*d, "fromX", out.decorFromX, -100.0f, 100.0f);
    engine::ReadRanged(*d, "toX", out.decorToX, -100.0f, 100.0f);
    // Only equal ends are a problem; fromX greater than toX is a valid path running the other way.
    if (out.decorCount > 0 && out.decorFromX == out.decorToX) {
      engine::ConfigScope::Warn("the decorations' path has no length; they are left out");
      out.decorCount = 0;
    }
  }
}

std::optional<LocationSet> LocationSet::Load(const std::string& id) {
  return engine::Resources::Load<LocationSet>("locations/" + id + "/set");
}

}  // namespace hc::app
