#pragma once
// Walks a character's physics body: every physics step the body's horizontal velocity is steered
// toward the wanted direction at the character's speed, by at most the velocity change allowed per
// step, and the body turns at once to face where it goes. It tells its owner each step whether
// the character is moving or standing.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace hc::engine {
class Rigidbody;
}

namespace hc::modes::minigames {

class PlayerMove {
 public:
  std::function<void()> OnMove;
  std::function<void()> OnIdle;

  void SetRigidbody(engine::Rigidbody* body);
  void SetMoveSpeed(float speed) { _moveSpeed = speed; }
  void SetRotateSpeed(float speed) { _rotateSpeed = speed; }
  void SetMaxVelocity(float maxVelocityChange) { _maxVelocityChange = maxVelocityChange; }
  void UpdateMoveDirection(const glm::vec3& direction) { _moveDirection = direction; }

  // One physics step.
  void Move();
  // Stops the body and forgets the direction.
  void StopMove();
  void StartMove();

  float MoveSpeed() const { return _moveSpeed; }
  float RotateSpeed() const { return _rotateSpeed; }
  const glm::vec3& MoveDirection() const { return _moveDirection; }
  const glm::vec3& TargetVelocity() const { return _targetVelocity; }

 private:
  engine::Handle<engine::Rigidbody> _rigidbody;
  float _moveSpeed = 3.0f;
  float _rotateSpeed = 10.0f;
  float _maxVelocityChange = 1.0f;
  glm::vec3 _targetVelocity{0.0f};
  glm::vec3 _moveDirection{0.0f};
};

}  // namespace hc::modes::minigames
