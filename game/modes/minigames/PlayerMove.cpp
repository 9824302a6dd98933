/*
 * Steers a physics body by bounded velocity changes. The owner stores a direction with
 * UpdateMoveDirection, and Move, called once per physics step, turns it into a target velocity, a
 * facing and one of the two callbacks. The direction persists between steps until it is replaced
 * or StopMove clears it.
 */
#include "game/modes/minigames/PlayerMove.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace hc::modes::minigames {
namespace {

// The wanted direction flattened onto the ground, unit length, or zero when there is none (or it
// is not a number: a broken input must not fling the body).
glm::vec3 Flat(const glm::vec3& direction) {
  glm::vec3 flat(direction.x, 0.0f, direction.z);
  const float length = glm::length(flat);
  // The negated comparison also catches NaN, for which every ordering test is false.
  if (!(length > 0.00001f) || !std::isfinite(length)) return glm::vec3(0.0f);
  return flat / length;
}

}  // namespace

void PlayerMove::SetRigidbody(engine::Rigidbody* body) {
  _rigidbody.Reset(body);
}

void PlayerMove::Move() {
  engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  const glm::vec3 direction = Flat(_moveDirection);
  _targetVelocity = direction * _moveSpeed;
  const glm::vec3 velocity = body->Velocity();
  glm::vec3 change = _targetVelocity - velocity;
  // Each axis is limited on its own. From rest toward +x at speed 3 with a limit of 1, the change
  // of 3 is cut to 1. The limit must not be negative, or the clamp's bounds would cross.
  change.x = std::clamp(change.x, -_maxVelocityChange, _maxVelocityChange);
  change.z = std::clamp(change.z, -_maxVelocityChange, _maxVelocityChange);
  // Vertical velocity is left to physics, so falling is not braked.
  change.y = 0.0f;
  body->AddVelocityChange(change);
  body->SetAngularVelocity(glm::vec3(0.0f));

  const bool wantsToMove = glm::dot(direction, direction) > 1e-10f;
  if (wantsToMove) body->GetTransform().SetRotation(glm::quatLookAtLH(direction, glm::vec3(0, 1, 0)));

  const float speed = glm::length(body->Velocity());
  if (speed > 0.01f && wantsToMove) {
    if (OnMove) OnMove();
  } else if (OnIdle) {
    OnIdle();
  }
}

void PlayerMove::StopMove() {
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(glm::vec3(0.0f));
  _moveDirection = glm::vec3(0.0f);
}

// Unlike StopMove, this keeps the wanted direction, so the next Move walks on from rest.
void PlayerMove::StartMove() {
  if (engine::Rigidbody* body = _rigidbody.Get()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

}  // namespace hc::modes::minigames
