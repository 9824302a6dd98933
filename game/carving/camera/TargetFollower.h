#pragma once
// A component that keeps a target and follows it every frame. It follows in LateUpdate, after
// everything has moved in Update, so it never trails its target by a frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Transform;
}

namespace hc::carving {

class TargetFollower : public engine::Component {
 public:
  void LateUpdate() override;

  // A null target stops the following.
  virtual void SetTarget(engine::Transform* target) { _target.Reset(target); }
  engine::Transform* Target() const { return _target.Get(); }

 protected:
  // Called every frame with the frame's game time.
  virtual void FollowTarget(float deltaTime) = 0;

  engine::Handle<engine::Transform> _target;
};

}  // namespace hc::carving
