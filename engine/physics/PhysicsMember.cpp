/*
 * Joins the world on enable and leaves it on disable and destroy, casting to Self so that the
 * world receives the concrete Collider or Rigidbody.
 */
#include "engine/physics/PhysicsMember.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace hc::engine {

template <class Self>
void PhysicsMember<Self>::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(static_cast<Self&>(*this));
}

template <class Self>
void PhysicsMember<Self>::OnDisable() {
  LeaveWorld();
}

template <class Self>
void PhysicsMember<Self>::OnDestroy() {
  LeaveWorld();
}

template <class Self>
void PhysicsMember<Self>::LeaveWorld() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(static_cast<Self&>(*this));
}

// The template bodies live here, so another Self needs its own line or its hooks will not link.
template class PhysicsMember<Collider>;
template class PhysicsMember<Rigidbody>;

}  // namespace hc::engine
