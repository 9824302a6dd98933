#include "game/carving/level/CookieBlueprint.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace hc::carving {

std::optional<CookieBlueprint> CookieBlueprint::Load(const std::string& name) {
  const auto text = engine::Resources::LoadText(name, ".json");
  if (!text) {
    engine::Log::Error("Cookie not found: " + name);
    return std::nullopt;
  }
  return Parse(name, *text);
}

std::optional<CookieBlueprint> CookieBlueprint::Parse(const std::string& name, const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    engine::Log::Error("Cookie is not valid JSON: " + name);
    return std::nullopt;
  }
  CookieBlueprint out;
  out.name = name;
  engine::ReadField(j, "plateRadius", out.plateRadius);
  engine::ReadField(j, "pieceRadius", out.pieceRadius);
  engine::ReadField(j, "thickness", out.thickness);
  engine::ReadField(j, "mask", out.mask);
  engine::ReadField(j, "materialPath", out.materialPath);
  // A size beyond float range reads as infinity, which no mesh can be built from.
  const auto usable = [](float size) { return size > 0 && std::isfinite(size); };
  if (!usable(out.plateRadius) || !usable(out.pieceRadius) || !usable(out.thickness)) {
    engine::Log::Error("Cookie has no usable size: " + name);
    return std::nullopt;
  }
  const auto it = j.find("pieces");
  if (it == j.end() || !it->is_array()) {
    engine::Log::Error("Cookie has no pieces: " + name);
    return std::nullopt;
  }
  int dropped = 0;
  for (const auto& p : *it) {
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
      ++dropped;
      continue;
    }
    const glm::vec2 c(p[0].get<float>(), p[1].get<float>());
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || std::hypot(c.x, c.y) > out.plateRadius) {
      ++dropped;
      continue;
    }
    // The flag is read as a double: as an int, 1e300 would be an undefined conversion. A flag of
    // magnitude one or more is set, as truncating it to an int would have said.
    out.pieces.push_back({c, std::fabs(p[2].get<double>()) >= 1.0});
  }
  if (dropped > 0)
    engine::Log::Warning("Cookie " + name + ": " + std::to_string(dropped) + " bad pieces dropped");
  if (out.pieces.empty()) {
    engine::Log::Error("Cookie has no pieces: " + name);
    return std::nullopt;
  }
  return out;
}

}  // namespace hc::carving
