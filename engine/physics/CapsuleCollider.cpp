/*
 * Stores a capsule's radius, height and axis, marking the shape changed after each accepted edit,
 * and describes them unscaled as a Capsule shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/FormatNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"

namespace hc::engine {
void CapsuleCollider::SetRadius(float radius) {
  if (!PhysicsLimits::UsableLength(radius)) {
    Log::Warning("Capsule radius " + FormatNumber(radius) + " on " + GetGameObject().Name() +
                 " must be finite, not negative and at most 1e6; kept the old one");
    return;
  }
  _radius = radius;
  ShapeChanged();
}

// Height is not compared with the radius, so the two can be set in either order.
void CapsuleCollider::SetHeight(float height) {
  if (!PhysicsLimits::UsableLength(height)) {
    Log::Warning("Capsule height " + FormatNumber(height) + " on " + GetGameObject().Name() +
                 " must be finite, not negative and at most 1e6; kept the old one");
    return;
  }
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
  _axis = axis;
  ShapeChanged();
}

Collider::Shape CapsuleCollider::Describe() const {
  Shape shape;
  shape.kind = Shape::Kind::Capsule;
  shape.radius = _radius;
  shape.height = _height;
  // The enum's values are the component indices 0 to 2 that ClosestPoint uses to pick the scale
  // along the capsule.
  shape.axis = static_cast<int>(_axis);
  return shape;
}

}  // namespace hc::engine
