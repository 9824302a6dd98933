#pragma once
// Makes its object (and the colliders on it and below it) a moving body. Dynamic bodies are moved
// by the simulation and write their pose back to the Transform after every fixed step; kinematic
// bodies follow their Transform as code moves it and push dynamic bodies out of the way. Either
// kind lets its triggers report contacts with static triggers, and a fast kinematic trigger reports
// everything its path crossed during the step, in path order.
//
// Moving a dynamic body's Transform from code teleports it and keeps its velocity.
// Bodies never fall asleep: there are few of them here, and a resting body must fall again at once
// when its support goes away.
//
// The centre of mass is the object's origin; the shape is the union of the solid colliders on the
// body's object and its children (triggers don't count).
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsMember.h"

namespace hc::engine {

struct BodyProxy;

class Rigidbody : public PhysicsMember<Rigidbody> {
 public:
  ~Rigidbody() override;

  // Switching keeps the body where it is. Becoming kinematic clears both velocities.
  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  float Mass() const { return _mass; }
  void SetMass(float mass);  // default 1; non-positive or non-finite is refused with a warning
  // Linear and angular damping per second; default 0 and 0.05.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float angularDrag);

  // World-space velocities. A kinematic body reads zero and ignores writes (it moves with its
  // Transform).
  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& angularVelocity);
  // Adds `change` to the velocity at once, whatever the mass (an instantaneous velocity change).
  void AddVelocityChange(const glm::vec3& change);

  // Rotation about each frozen world axis is blocked; all false by default.
  void SetFreezeRotation(bool x, bool y, bool z);
  bool FreezeRotationX() const { return _freeze[0]; }
  bool FreezeRotationY() const { return _freeze[1]; }
  bool FreezeRotationZ() const { return _freeze[2]; }

 private:
  friend class PhysicsWorld;
  void SettingsChanged();

  bool _kinematic = false;
  bool _useGravity = true;
  bool _freeze[3] = {false, false, false};
  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  // Kept here so a body rebuilt by the world (a new collider, a kinematic switch) keeps moving.
  glm::vec3 _velocity{0.0f};
  glm::vec3 _angularVelocity{0.0f};
  BodyProxy* _proxy = nullptr;
};

}  // namespace hc::engine
