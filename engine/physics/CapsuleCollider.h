#pragma once
// A capsule around the collider's centre: a cylinder with half-sphere ends along one local axis.
// Height is measured tip to tip; a height below twice the radius makes it a sphere.
#include "engine/physics/Collider.h"

namespace hc::engine {

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float Radius() const { return radius_; }
  void SetRadius(float radius);  // default 0.5
  float Height() const { return height_; }
  void SetHeight(float height);  // default 2
  Axis Direction() const { return axis_; }
  void SetDirection(Axis axis);  // default Y

  Shape Describe() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis axis_ = Axis::Y;
};

}  // namespace hc::engine
