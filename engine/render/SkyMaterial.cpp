/*
 * Computes the background gradient as two linear blends that meet at the horizon.
 */
#include "engine/render/SkyMaterial.h"

#include <algorithm>

#include <glm/common.hpp>

namespace hc::engine {

glm::vec4 SkyMaterial::ColorAt(float viewportY) const {
  const float y = std::clamp(viewportY, 0.0f, 1.0f);
  // At 0.75 the second blend's weight is 0.5, halfway from horizon to top.
  return y < 0.5f ? glm::mix(bottom, horizon, y * 2.0f) : glm::mix(horizon, top, (y - 0.5f) * 2.0f);
}

}  // namespace hc::engine
