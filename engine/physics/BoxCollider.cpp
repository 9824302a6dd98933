#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hc::engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  for (int i = 0; i < 3; ++i)
    if (!(size[i] >= 0.0f) || !std::isfinite(size[i])) {
      Log::Warning("Box size on " + GetGameObject().Name() +
                   " must be finite and not negative; kept the old one");
      return;
    }
  _size = size;
  ShapeChanged();
}

Collider::Shape BoxCollider::Describe() const {
  Shape shape;
  shape.kind = Shape::Kind::Box;
  shape.size = _size;
  return shape;
}

}  // namespace hc::engine
