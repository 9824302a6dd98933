#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace hc::engine {
namespace {
bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (proxy_)
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

void Rigidbody::OnDestroy() {
  OnDisable();
}

void Rigidbody::SettingsChanged() {
  if (proxy_)
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->MarkBodyChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  SettingsChanged();
  kinematic_ = kinematic;
  if (kinematic) {
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
  }
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  SettingsChanged();
  useGravity_ = useGravity;
}

void Rigidbody::SetMass(float mass) {
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody mass on " + GetGameObject().Name() +
                 " must be positive and finite; kept the old one");
    return;
  }
  SettingsChanged();
  mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
  if (!(drag >= 0.0f) || !std::isfinite(drag)) {
    Log::Warning("Rigidbody drag on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
    return;
  }
  SettingsChanged();
  drag_ = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  if (!(angularDrag >= 0.0f) || !std::isfinite(angularDrag)) {
    Log::Warning("Rigidbody angular drag on " + GetGameObject().Name() +
                 " must be finite and not negative; kept the old one");
    return;
  }
  SettingsChanged();
  angularDrag_ = angularDrag;
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
  SettingsChanged();
  freeze_[0] = x;
  freeze_[1] = y;
  freeze_[2] = z;
}

glm::vec3 Rigidbody::Velocity() const {
  if (kinematic_) return glm::vec3(0.0f);
  if (proxy_ && proxy_->body && proxy_->dynamic) return ToGlm(proxy_->body->getLinearVelocity());
  return velocity_;
}

glm::vec3 Rigidbody::AngularVelocity() const {
  if (kinematic_) return glm::vec3(0.0f);
  if (proxy_ && proxy_->body && proxy_->dynamic) return ToGlm(proxy_->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (kinematic_) return;
  if (!Finite(velocity)) {
    Log::Warning("Rigidbody velocity on " + GetGameObject().Name() + " must be finite; ignored");
    return;
  }
  velocity_ = velocity;
  if (proxy_ && proxy_->body && proxy_->dynamic) proxy_->body->setLinearVelocity(ToBt(velocity));
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (kinematic_) return;
  if (!Finite(angularVelocity)) {
    Log::Warning("Rigidbody angular velocity on " + GetGameObject().Name() + " must be finite; ignored");
    return;
  }
  // A frozen axis can't be spun from code either.
  glm::vec3 spin = angularVelocity;
  for (int i = 0; i < 3; ++i)
    if (freeze_[i]) spin[i] = 0.0f;
  angularVelocity_ = spin;
  if (proxy_ && proxy_->body && proxy_->dynamic) proxy_->body->setAngularVelocity(ToBt(spin));
}

void Rigidbody::AddVelocityChange(const glm::vec3& change) {
  if (kinematic_) return;
  SetVelocity(Velocity() + change);
}

}  // namespace hc::engine
