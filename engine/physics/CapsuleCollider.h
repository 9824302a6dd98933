#pragma once
// A capsule around the collider's centre: a cylinder with half-sphere ends along one local axis.
// Height is measured tip to tip; a height below twice the radius makes it a sphere.
#include "engine/physics/Collider.h"

namespace hc::engine {

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float Radius() const { return _radius; }
  // Negative, non-finite or beyond-1e6 values are refused with a warning.
  void SetRadius(float radius);  // default 0.5
  float Height() const { return _height; }
  void SetHeight(float height);  // default 2
  Axis Direction() const { return _axis; }
  void SetDirection(Axis axis);  // default Y

  Shape Describe() const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  Axis _axis = Axis::Y;
};

}  // namespace hc::engine
