#pragma once
// What colliders and bodies share: they are in the physics world exactly while they are enabled on
// an active object. The hooks are final so no shape or body can forget to join or leave.
//
// Defined next to the world and instantiated there for Collider and Rigidbody only, so this header
// stays free of Bullet.
#include "engine/core/Component.h"

namespace hc::engine {

template <class Self>
class PhysicsMember : public Component {
 public:
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 protected:
  // For Self's destructor: by the time this base's destructor runs, Self is gone and the world
  // could no longer read it.
  void LeaveWorld();
};

}  // namespace hc::engine
