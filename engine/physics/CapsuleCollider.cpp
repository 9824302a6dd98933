#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {
bool Usable(float v) {
  return v >= 0.0f && std::isfinite(v);
}
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  if (!Usable(radius)) {
    Log::Warning("Capsule radius on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
    return;
  }
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!Usable(height)) {
    Log::Warning("Capsule height on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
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
  shape.axis = static_cast<int>(_axis);
  return shape;
}

}  // namespace hc::engine
