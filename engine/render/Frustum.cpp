#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

namespace hc::engine {

Frustum Frustum::FromMatrix(const glm::mat4& m) {
  // Each plane is the sum or difference of the matrix's last row with one of the others.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  Frustum f;
  f._planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (glm::vec4& p : f._planes) {
    const float len = glm::length(glm::vec3(p));
    if (len > 0.0f) p /= len;
  }
  return f;
}

bool Frustum::ContainsPoint(const glm::vec3& point) const {
  for (const glm::vec4& p : _planes)
    if (glm::dot(glm::vec3(p), point) + p.w < 0.0f) return false;
  return true;
}

bool Frustum::IntersectsBox(const glm::vec3& min, const glm::vec3& max) const {
  for (const glm::vec4& p : _planes) {
    // The box corner furthest along the plane's normal.
    const glm::vec3 far(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return false;
  }
  return true;
}

}  // namespace hc::engine
