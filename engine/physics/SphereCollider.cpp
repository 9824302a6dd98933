/*
 * Stores a sphere's radius, announces each accepted change through ShapeChanged(), and describes
 * the sphere to the code that builds its Bullet shape.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/FormatNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"

namespace hc::engine {

void SphereCollider::SetRadius(float radius) {
  if (!PhysicsLimits::UsableLength(radius)) {
    Log::Warning("Sphere radius " + FormatNumber(radius) + " on " + GetGameObject().Name() +
                 " must be finite, not negative and at most 1e6; kept the old one");
    return;
  }
  _radius = radius;
  ShapeChanged();
}

Collider::Shape SphereCollider::Describe() const {
  Shape shape;
  shape.kind = Shape::Kind::Sphere;
  // The radius goes out unscaled; MakeBulletShape() multiplies it by the largest scale axis.
  shape.radius = _radius;
  return shape;
}

}  // namespace hc::engine
