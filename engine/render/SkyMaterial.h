#pragma once
// A camera's background: a vertical gradient (top, horizon, bottom colours over the viewport) or
// a texture stretched over it.
#include <memory>

#include <glm/vec4.hpp>

namespace hc::engine {

class Texture;

struct SkyMaterial {
  glm::vec4 top{0.38f, 0.62f, 0.92f, 1.0f};
  glm::vec4 horizon{0.85f, 0.91f, 0.98f, 1.0f};
  glm::vec4 bottom{0.95f, 0.88f, 0.75f, 1.0f};
  std::shared_ptr<Texture> texture;  // when set, replaces the gradient

  // The gradient's colour at a viewport height in [0, 1] (0 bottom, 0.5 horizon, 1 top).
  glm::vec4 ColorAt(float viewportY) const;
};

}  // namespace hc::engine
