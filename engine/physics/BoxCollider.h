#pragma once
// An oriented box around the collider's centre.
#include "engine/physics/Collider.h"

namespace hc::engine {

class BoxCollider : public Collider {
 public:
  // Full edge lengths before the object's scale; default 1 x 1 x 1. Negative, non-finite or
  // beyond-1e6 sizes are refused with a warning.
  const glm::vec3& Size() const { return _size; }
  void SetSize(const glm::vec3& size);

  Shape Describe() const override;

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace hc::engine
