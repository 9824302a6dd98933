/*
 * Checks and stores a box's edge lengths, and describes them unscaled as a Box shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/FormatNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"

namespace hc::engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  // All three edges are checked before anything is stored, so one bad edge, NaN included, keeps
  // the whole old size.
  for (int i = 0; i < 3; ++i)
    if (!PhysicsLimits::UsableLength(size[i])) {
      Log::Warning("Box size " + FormatNumber(size[i]) + " on " + GetGameObject().Name() +
                   " must be finite, not negative and at most 1e6; kept the old one");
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
