#pragma once
// The scene's directional light: shines along its object's +Z. The first enabled one lights the
// frame; with none, a soft light from above stands in so lit materials never go black.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class Light : public Component {
 public:
  glm::vec3 color{1.0f, 0.97f, 0.9f};
  float intensity = 1.0f;

  glm::vec3 Direction() const;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hc::engine
