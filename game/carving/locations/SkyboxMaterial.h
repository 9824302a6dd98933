#pragma once
// A location's sky: the camera's background gradient and the colour of its sunlight, which is
// the scene's light and so goes with the sky rather than with the table (a second view, as in the
// battle mode, shows its table without touching either).
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>

#include "engine/render/SkyMaterial.h"

namespace hc::carving {

struct SkyboxMaterial {
  engine::SkyMaterial _sky;
  std::optional<glm::vec3> _lightColor;  // the scene's light keeps its colour without one
  std::optional<float> _lightIntensity;
};

// Colours are [r, g, b] or [r, g, b, a] in [0, 1]; a bad one keeps its default with a warning.
void FromJson(const nlohmann::json& j, SkyboxMaterial& out);

}  // namespace hc::carving
