/*
 * Filters hull points on their way in and describes them as a Convex shape.
 */
#include "engine/physics/ConvexCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"

namespace hc::engine {

void ConvexCollider::SetPoints(std::vector<glm::vec3> points) {
  const size_t before = points.size();
  std::erase_if(points, [](const glm::vec3& p) { return !PhysicsLimits::UsablePoint(p); });
  if (points.size() != before)
    Log::Warning("Convex collider on " + GetGameObject().Name() + " dropped " +
                 std::to_string(before - points.size()) + " non-finite or far-off points");
  _points = std::move(points);
  ShapeChanged();
}

Collider::Shape ConvexCollider::Describe() const {
  Shape shape;
  shape.kind = Shape::Kind::Convex;
  // Borrowed, not copied: the shape must not be used after this collider is destroyed or its
  // points are set again.
  shape.points = &_points;
  return shape;
}

}  // namespace hc::engine
