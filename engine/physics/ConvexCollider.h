#pragma once
// The convex hull of a set of points, usually a mesh's vertices (a cookie piece's prism). Concave
// meshes are wrapped by their hull. Fewer than four points, or points that span no volume, leave
// the collider without a shape (logged): it stays registered but touches nothing.
#include <vector>

#include "engine/physics/Collider.h"

namespace hc::engine {

class ConvexCollider : public Collider {
 public:
  const std::vector<glm::vec3>& Points() const { return _points; }
  void SetPoints(std::vector<glm::vec3> points);  // non-finite or beyond-1e6 points are dropped (warning)

  Shape Describe() const override;

 private:
  std::vector<glm::vec3> _points;
};

}  // namespace hc::engine
