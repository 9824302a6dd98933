#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hc::engine {

void SphereCollider::SetRadius(float radius) {
  if (!(radius >= 0.0f) || !std::isfinite(radius)) {
    Log::Warning("Sphere radius on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
    return;
  }
  _radius = radius;
  ShapeChanged();
}

Collider::Shape SphereCollider::Describe() const {
  Shape shape;
  shape.kind = Shape::Kind::Sphere;
  shape.radius = _radius;
  return shape;
}

}  // namespace hc::engine
