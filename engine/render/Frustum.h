#pragma once
// The six planes of a view-projection, for culling. Planes face inwards: a point is inside when
// every plane's signed distance is non-negative.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace hc::engine {

class Frustum {
 public:
  // From a projection * view matrix whose clip space has z in [-w, w] (OpenGL).
  static Frustum FromMatrix(const glm::mat4& viewProjection);
  bool ContainsPoint(const glm::vec3& point) const;
  // True when any part of the axis-aligned box may be inside (conservative near the corners).
  bool IntersectsBox(const glm::vec3& min, const glm::vec3& max) const;
  const std::array<glm::vec4, 6>& Planes() const { return _planes; }

 private:
  std::array<glm::vec4, 6> _planes{};
};

}  // namespace hc::engine
