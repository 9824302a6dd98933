#pragma once
// A sphere around the collider's centre. Under non-uniform scale it keeps its round shape and
// takes the largest axis of the scale.
#include "engine/physics/Collider.h"

namespace hc::engine {

class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);  // default 0.5; negative, non-finite or beyond 1e6 refused (warning)

  Shape Describe() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace hc::engine
