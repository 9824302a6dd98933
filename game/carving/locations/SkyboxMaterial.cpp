/*
 * Reads a sky's gradient and its optional light from JSON. Each colour is gathered in a temporary
 * and handed over only when all its channels pass, so a bad entry costs that one colour and the
 * rest still load.
 */
#include "game/carving/locations/SkyboxMaterial.h"

#include <cmath>

#include "engine/core/JsonRead.h"

namespace hc::carving {
namespace {

bool ReadColor(const nlohmann::json& j, const char* key, glm::vec4& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return false;
  if (!it->is_array() || (it->size() != 3 && it->size() != 4)) {
    engine::ConfigScope::Warn(std::string("sky colour '") + key + "' is not [r, g, b(, a)]; default kept");
    return false;
  }
  // Starting from ones gives a three-channel colour an alpha of 1: [0.2, 0.4, 0.9] becomes (0.2,
  // 0.4, 0.9, 1).
  glm::vec4 c(1.0f);
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& v = (*it)[i];
    if (!v.is_number() || !(v.get<double>() >= 0.0 && v.get<double>() <= 1.0)) {
      engine::ConfigScope::Warn(std::string("sky colour '") + key +
                                "' has a channel outside [0, 1]; default kept");
      return false;
    }
    c[static_cast<int>(i)] = v.get<float>();
  }
  out = c;
  return true;
}

}  // namespace

void FromJson(const nlohmann::json& j, SkyboxMaterial& out) {
  if (!j.is_object()) return;
  ReadColor(j, "top", out._sky.top);
  ReadColor(j, "horizon", out._sky.horizon);
  ReadColor(j, "bottom", out._sky.bottom);
  glm::vec4 light(1.0f);
  // Stored only on success, because an empty optional is what tells VisualController to leave the
  // light's colour alone.
  if (ReadColor(j, "light", light)) out._lightColor = glm::vec3(light);
  float intensity = 1.0f;
  if (engine::ReadRanged(j, "lightIntensity", intensity, 0.0f, 4.0f)) out._lightIntensity = intensity;
}

}  // namespace hc::carving
