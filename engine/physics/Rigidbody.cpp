/*
 * Keeps a body's settings and velocities in its own fields, and passes velocities on to the Bullet
 * body while a dynamic one exists. Accepted changes to settings mark the body with the world
 * through SettingsChanged(), while velocity writes go straight to the live body. Velocity reads
 * prefer that live body, because the simulation changes the value there.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {
// The world's proxy holds a raw pointer to this object, so the body has to leave while its members
// still exist.
Rigidbody::~Rigidbody() {
  if (_proxy) LeaveWorld();
}

// Without a proxy there is nothing to mark: the new value just waits in its field.
void Rigidbody::SettingsChanged() {
  if (_proxy)
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkBodyChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (_kinematic == kinematic) return;
  SettingsChanged();
  _kinematic = kinematic;
  // The stored velocities are cleared too, so a later switch back to dynamic doesn't bring the old
  // motion back.
  if (kinematic) {
    _velocity = glm::vec3(0.0f);
    _angularVelocity = glm::vec3(0.0f);
  }
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (_useGravity == useGravity) return;
  SettingsChanged();
  _useGravity = useGravity;
}

void Rigidbody::SetMass(float mass) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused as well;
  // infinity needs the second test.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody mass on " + GetGameObject().Name() +
                 " must be positive and finite; kept the old one");
    return;
  }
  SettingsChanged();
  _mass = mass;
}

void Rigidbody::SetDrag(float drag) {
  if (!(drag >= 0.0f) || !std::isfinite(drag)) {
    Log::Warning("Rigidbody drag on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
    return;
  }
  SettingsChanged();
  _drag = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  if (!(angularDrag >= 0.0f) || !std::isfinite(angularDrag)) {
    Log::Warning("Rigidbody angular drag on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
    return;
  }
  SettingsChanged();
  _angularDrag = angularDrag;
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
  SettingsChanged();
  _freeze[0] = x;
  _freeze[1] = y;
  _freeze[2] = z;
}

glm::vec3 Rigidbody::Velocity() const {
  if (_kinematic) return glm::vec3(0.0f);
  // Before a dynamic body is built, the stored value answers instead.
  if (_proxy && _proxy->body && _proxy->dynamic) return ToGlm(_proxy->body->getLinearVelocity());
  return _velocity;
}

glm::vec3 Rigidbody::AngularVelocity() const {
  if (_kinematic) return glm::vec3(0.0f);
  if (_proxy && _proxy->body && _proxy->dynamic) return ToGlm(_proxy->body->getAngularVelocity());
  return _angularVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (_kinematic) return;
  if (!PhysicsLimits::UsablePoint(velocity)) {
    Log::Warning("Rigidbody velocity on " + GetGameObject().Name() +
                 " must be finite and within 1e6; ignored");
    return;
  }
  _velocity = velocity;
  if (_proxy && _proxy->body && _proxy->dynamic) _proxy->body->setLinearVelocity(ToBt(velocity));
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (_kinematic) return;
  if (!PhysicsLimits::UsablePoint(angularVelocity)) {
    Log::Warning("Rigidbody angular velocity on " + GetGameObject().Name() +
                 " must be finite and within 1e6; ignored");
    return;
  }
  // A frozen axis can't be spun from code either.
  glm::vec3 spin = angularVelocity;
  for (int i = 0; i < 3; ++i)
    if (_freeze[i]) spin[i] = 0.0f;
  _angularVelocity = spin;
  if (_proxy && _proxy->body && _proxy->dynamic) _proxy->body->setAngularVelocity(ToBt(spin));
}

void Rigidbody::AddVelocityChange(const glm::vec3& change) {
  if (_kinematic) return;
  // The sum goes through SetVelocity(), so if it is out of range the whole change is dropped and
  // the old velocity stays.
  SetVelocity(Velocity() + change);
}

}  // namespace hc::engine
